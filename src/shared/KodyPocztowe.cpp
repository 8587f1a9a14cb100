#include "shared/KodyPocztowe.h"

#include "shared/modZmiene.h"

namespace {
struct KodPocztowy {
    const char16_t* kod;
    const char16_t* poczta;
    const char16_t* miejscowosc;
    const char16_t* gmina;
    const char16_t* wojewodztwo;
    const char16_t* powiat;
};

// Letter for letter as the firm typed it, "Łapanow" without its accent included.
constexpr KodPocztowy Kody[] = {
    {u"32-400", u"Myślenice", u"Myślenice", u"Myślenice", u"Małopolskie", u"Myślenice"},
    {u"32-410", u"Dobczyce", u"Dobczyce", u"Dobczyce", u"Małopolskie", u"Myślenice"},
    {u"32-422", u"Stadniki", u"Stadniki", u"Dobczyce", u"Małopolskie", u"Myślenice"},
    {u"32-411", u"Dziekanowice", u"Dziekanowice", u"Dobczyce", u"Małopolskie", u"Myślenice"},
    {u"32-412", u"Wiśniowa", u"Wiśniowa", u"Wiśniowa", u"Małopolskie", u"Myślenice"},
    {u"32-420", u"Gdów", u"Gdów", u"Gdów", u"Małopolskie", u"Myślenice"},
    {u"32-415", u"Raciechowice", u"Raciechowice", u"Raciechowice", u"Małopolskie", u"Myślenice"},
    {u"32-413", u"Zegartowice", u"Zegartowice", u"Raciechowice", u"Małopolskie", u"Myślenice"},
    {u"32-414", u"Gruszów", u"Gruszów", u"Raciechowice", u"Małopolskie", u"Myślenice"},
    {u"32-406", u"Zakliczyn", u"Zakliczyn", u"Siepraw", u"Małopolskie", u"Myślenice"},
    {u"32-447", u"Siepraw", u"Siepraw", u"Siepraw", u"Małopolskie", u"Myślenice"},
    {u"32-040", u"Świątniki Górne", u"Świątniki Górne", u"Świątniki Górne", u"Małopolskie", u"Kraków"},
    {u"32-040", u"Rzeszotary", u"Rzeszotary", u"Świątniki Górne", u"Małopolskie", u"Kraków"},
    {u"32-440", u"Sułkowice", u"Sułkowice", u"Sułkowice", u"Małopolskie", u"Kraków"},
    {u"32-432", u"Pcim", u"Pcim", u"Pcim", u"Małopolskie", u"Myślenice"},
    {u"32-700", u"Bochnia", u"Bochnia", u"Bochnia", u"Małopolskie", u"Bochnia"},
    {u"32-740", u"Łapanów", u"Łapanów", u"Łapanow", u"Małopolskie", u"Bochnia"},
    {u"32-566", u"Alwernia", u"Alwernia", u"Alwernia", u"Małopolskie", u"Chrzanów"},
    {u"30-444", u"Kraków 55", u"Libertów", u"Mogilany", u"Małopolskie", u"Kraków"},
    {u"08-210", u"Platerów", u"Platerów", u"Platerów", u"Bialskopodlaskie", u"Łosice"},
    {u"34-100", u"Wadowice", u"Wadowice", u"Wadowice", u"Małopolskie", u"Wadowice"},
    {u"32-020", u"Wieliczka", u"Wieliczka", u"Wieliczka", u"Małopolskie", u"Wieliczka"},
    {u"34-620", u"Jodłownik", u"Jodłownik", u"Jodłownik", u"Małopolskie", u"Wieliczka"},
    {u"38-610", u"Solina-Jawor", u"Solina", u"Solina", u"Podkarpackie", u"Ustrzyki Górne"},
    {u"34-700", u"Rabka-Zdrój", u"Rabka-Zdrój", u"Rabka-Zdrój", u"Małopolskie", u"Nowy Targ"},
};
} // namespace

void MiejscowoscZKodu(const QString& kod) {
    StanWspolny& zm = Zm();
    zm.Poczta.clear();
    zm.Miejscowosc.clear();
    zm.Gmina.clear();
    zm.Wojewodztwo.clear();
    zm.Powiat.clear();
    for (const KodPocztowy& w : Kody) {
        if (kod != QStringView(w.kod)) continue;
        zm.Poczta = QString::fromUtf16(w.poczta);
        zm.Miejscowosc = QString::fromUtf16(w.miejscowosc);
        zm.Gmina = QString::fromUtf16(w.gmina);
        zm.Wojewodztwo = QString::fromUtf16(w.wojewodztwo);
        zm.Powiat = QString::fromUtf16(w.powiat);
    }
}
