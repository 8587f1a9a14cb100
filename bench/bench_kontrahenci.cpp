// The contractor list over registers of 5 000 and 50 000 contractors, each beside its floor
// (PodlogaPlatnosci): the list's load beside a tight read of the records, and the search "z&Najdź", which
// scans every cell and finds the last contractor, beside a search of the same cells' bytes case-folded
// through a table, passing over those shorter than the text sought.
#include "Podloga.h"
#include "PodlogaPlatnosci.h"
#include "Porownanie.h"
#include "contractors/KolumnyKontrahentow.h"
#include "contractors/PlikKontrahentow.h"
#include "contractors/frmKontrahenci.h"
#include "shared/Komunikaty.h"
#include "shared/PlikDanych.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

namespace {
const QString Szukany = QStringLiteral("OSTATNI TYTUL");
constexpr int Rozmiary[] = {5000, 50000};

QList<Rekord> rejestr(int kontrahentow) {
    QList<Rekord> rekordy;
    rekordy.reserve(kontrahentow);
    for (int i = 1; i <= kontrahentow; ++i) {
        Kontrahent k;
        k[PoleK::NrKol] = QString::number(i);
        k[PoleK::Nazwa] = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
        k[PoleK::Imie] = QString::fromUtf8("Spółka z o.o.");
        k[PoleK::Miejscowosc] = QString::fromUtf8("Łódź");
        k[PoleK::Ulica] = QString::fromUtf8("Długa");
        k[PoleK::Kod] = QStringLiteral("90-001");
        k[PoleK::Nip] = QStringLiteral("1234563218");
        k[PoleK::Svat] = QStringLiteral("V");
        k[PoleK::Poczta] = QString::fromUtf8("Łódź");
        k[PoleK::NrDomu] = QString::number(i % 200);
        k[PoleK::Konto] =
            QStringLiteral("12 3456 7890 1234 5678 9012 %1").arg(i % 10000, 4, 10, QLatin1Char('0'));
        k[PoleK::Skrot] = QStringLiteral("ZURAW%1").arg(i);
        k[PoleK::Bank] = QStringLiteral("PKO BP");
        k[PoleK::OstVat] = QStringLiteral("23");
        k[PoleK::OstKwota] = QStringLiteral("%1,50").arg(i);
        k[PoleK::Tytul] =
            (i == kontrahentow ? Szukany : QStringLiteral("FAKTURA %1").arg(i)).leftJustified(105);
        k[PoleK::Waluta] = QStringLiteral("PLN");
        rekordy.append(NowyRekordKontrahenta(k));
    }
    return rekordy;
}

struct Folder {
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath(NazwaPlikuKontrahentow);
    explicit Folder(int kontrahentow) {
        ZapiszBezpiecznie(sciezka, ZlozRekordy(rejestr(kontrahentow), Uklad::ElementWLinii));
    }
};

const Folder& folder(int kontrahentow) {
    static std::map<int, Folder> foldery;
    return foldery.try_emplace(kontrahentow, kontrahentow).first->second;
}

// The search's input box answers with the text sought; a match means no other box.
class OdpowiedziBench : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat&) override { return Odpowiedz::Nie; }
    std::optional<QString> zapytaj(const Zapytanie&) override { return Szukany; }
};

std::vector<int> polaKolumn() {
    std::vector<int> pola;
    for (const KolumnaKontrahentow& k : KolumnyKontrahentow)
        pola.push_back(int(k.pole) - 1);
    return pola;
}

porownanie::Pomiar listaPodloga(int kontrahentow) {
    return [kontrahentow](benchmark::State& stan) {
        const std::string sciezka = folder(kontrahentow).sciezka.toStdString();
        for (auto _ : stan) {
            const podloga::Rekordy r = podloga::CzytajRekordy(sciezka, ElementowKontrahenta);
            if (r.rekordow != size_t(kontrahentow)) stan.SkipWithError("wrong record count");
        }
    };
}

porownanie::Pomiar listaTramel(int kontrahentow) {
    return [kontrahentow](benchmark::State& stan) {
        Zm().SciezkaDanych = folder(kontrahentow).katalog.path();
        for (auto _ : stan) {
            frmKontrahenci& lista = RejestrOkien::Zaladuj<frmKontrahenci>();
            if (lista.findChild<SiatkaWirtualna*>("MSFlexGrid4")->Rows() != kontrahentow + 1)
                stan.SkipWithError("wrong row count");
            stan.PauseTiming();
            RejestrOkien::ZwolnijWszystkie();
            stan.ResumeTiming();
        }
    };
}

porownanie::Pomiar szukaniePodloga(int kontrahentow) {
    return [kontrahentow](benchmark::State& stan) {
        const podloga::Rekordy r =
            podloga::CzytajRekordy(folder(kontrahentow).sciezka.toStdString(), ElementowKontrahenta);
        // Made once, as the list keeps its cells from its reading.
        const podloga::KomorkiRejestru komorki = podloga::Komorki(r, ElementowKontrahenta, polaKolumn());
        const std::u16string szukany = Szukany.toStdU16String();
        for (auto _ : stan) {
            const podloga::Szukanie s = podloga::Szukaj(komorki, szukany);
            if (s.pierwszy != size_t(kontrahentow)) stan.SkipWithError("the search did not find the last");
        }
    };
}

porownanie::Pomiar szukanieTramel(int kontrahentow) {
    return [kontrahentow](benchmark::State& stan) {
        Zm().SciezkaDanych = folder(kontrahentow).katalog.path();
        OdpowiedziBench okna;
        OknaDialogowe* poprzednie = UstawOknaDialogowe(&okna);
        frmKontrahenci& lista = RejestrOkien::Zaladuj<frmKontrahenci>();
        auto* znajdz = lista.findChild<QPushButton*>("cmdZnajdzK");
        auto* siatka = lista.findChild<SiatkaWirtualna*>("MSFlexGrid4");
        for (auto _ : stan) {
            znajdz->click();
            if (siatka->Row() != kontrahentow) stan.SkipWithError("the search did not end on the last row");
        }
        RejestrOkien::ZwolnijWszystkie();
        UstawOknaDialogowe(poprzednie);
    };
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : Rozmiary) {
        const std::string rozmiar = std::to_string(n);
        porownanie::Para("kontrahenci_lista_" + rozmiar, listaPodloga(n), listaTramel(n));
        porownanie::Para("kontrahenci_szukanie_" + rozmiar, szukaniePodloga(n), szukanieTramel(n));
    }
    return porownanie::Uruchom(argc, argv);
}
