// The payments window opened over a month of 100 and of 1 000 Kolmar purchase invoices, each beside its
// floor (PodlogaPlatnosci): every invoice read in one read, cut, its amounts summed from the bytes and the
// texts its row shows decoded.
#include "Podloga.h"
#include "PodlogaPlatnosci.h"
#include "Porownanie.h"
#include "invoices/ListaFaktur.h"
#include "invoices/frmPlatnosciZ.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include <benchmark/benchmark.h>

namespace {
constexpr int Pozycji = 5;

// An invoice as Kolmar writes it: a header and its lines, bare decimals and quoted texts.
QByteArray Faktura(int numer) {
    const QString nazwa = NazwaFakturyZakupu(2024, 7, numer);
    QString t =
        QStringLiteral("\"%1\",\"Przedsiębiorstwo Handlowe Żuraw %2\",\"Spółka z o.o.\",\"1234563218\","
                       "\"90-001\",\"Łódź\",\"Długa\",\"%3\",\"\",\"ZURAW%2\",0,1.5,\"V%4\",,"
                       "\"12 3456 7890 1234 5678 9012 3456 \",\"FV %2/07/2024\",\"03-07-2024\","
                       "\"Przelew 14 dni\",\"17-07-2024\"\r\n")
            .arg(numer % 3 ? QString() : QStringLiteral("01    100,002024-07-10"))
            .arg(numer)
            .arg(numer % 200)
            .arg(nazwa);
    for (int p = 1; p <= Pozycji; ++p)
        t += QStringLiteral(
                 "\"Cement %1 kg\",12.5,\"10\",125,\"23\",153.75,0,\"szt\",\"03-07-2024\",15,18.45,"
                 "\"FV %2/07/2024\",\"ZURAW%2\",\"BUD\",\"A\",\"\",\"K1/%1\",\"23.64.10\",\"C25\"\r\n")
                 .arg(p)
                 .arg(numer);
    return Koduj1250(t);
}

struct Kolmar {
    QTemporaryDir katalog;
    QString firma = katalog.filePath("FIRMA");
    explicit Kolmar(int faktur) {
        QDir(katalog.path()).mkpath("FIRMA/Faktury");
        QDir(katalog.path()).mkpath("FIRMA/Parametry");
        QByteArray numeracja;
        for (int m = 1; m <= 12; ++m)
            numeracja += QByteArray::number(m) + ",1," + QByteArray::number(m == 7 ? faktur : 0) + "\r\n";
        ZapiszBezpiecznie(katalog.filePath("FIRMA/Parametry/NumZ24.dat"), numeracja);
        for (int n = 1; n <= faktur; ++n)
            ZapiszBezpiecznie(QDir(firma).filePath("Faktury/" + NazwaFakturyZakupu(2024, 7, n)), Faktura(n));
    }
};

const Kolmar& kolmar(int faktur) {
    static std::map<int, Kolmar> foldery;
    return foldery.try_emplace(faktur, faktur).first->second;
}

porownanie::Pomiar oknoPodloga(int faktur) {
    return [faktur](benchmark::State& stan) {
        const std::string firma = kolmar(faktur).firma.toStdString();
        for (auto _ : stan) {
            const podloga::ListaFaktur lista = podloga::CzytajFaktury(firma, 2024, 7);
            if (lista.faktur != size_t(faktur)) stan.SkipWithError("wrong invoice count");
        }
    };
}

porownanie::Pomiar oknoTramel(int faktur) {
    return [faktur](benchmark::State& stan) {
        ZegarStaly zegar{QDateTime(QDate(2024, 7, 16), QTime(9, 0))};
        StanWspolny& z = Zm();
        z.SciezkaKolmar = kolmar(faktur).katalog.path();
        z.FolderFirmyKolmar = QStringLiteral("FIRMA");
        // The same invoices and amounts as the floor's.
        const podloga::ListaFaktur p = podloga::CzytajFaktury(kolmar(faktur).firma.toStdString(), 2024, 7);
        const ListaFaktur l = CzytajListeFaktur(*KolmarFirmy::Utworz(z.SciezkaKolmar, z.FolderFirmyKolmar),
                                                {RodzajListy::Otwarcie, 2024, 7, QDate(2024, 7, 16), {}});
        if (l.sumy.faktur != faktur || l.sumy.netto != p.netto || l.sumy.vat != p.vat ||
            l.sumy.brutto != p.brutto)
            stan.SkipWithError("the list and its floor disagree");
        for (auto _ : stan) {
            frmPlatnosciZ& okno = RejestrOkien::Zaladuj<frmPlatnosciZ>();
            if (okno.findChild<SiatkaWirtualna*>("MSFlexGrid11")->Rows() != faktur + 1)
                stan.SkipWithError("wrong row count");
            stan.PauseTiming();
            RejestrOkien::ZwolnijWszystkie();
            stan.ResumeTiming();
        }
    };
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : {100, 1000})
        porownanie::Para("platnosci_okno_" + std::to_string(n), oknoPodloga(n), oknoTramel(n));
    return porownanie::Uruchom(argc, argv);
}
