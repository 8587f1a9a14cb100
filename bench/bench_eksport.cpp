// The export of a package of 500 transfers, every tenth paying a Kolmar invoice, to a company whose history
// already holds 10 000 records and 100 000, beside its floor (PodlogaEksport): the same files read and
// written with the same syncs in plain C++. The history is read whole once, so that damage anywhere in it
// refuses the export: the goal is that 100 000 records cost at most 1.5 times what 10 000 cost.
// And the next start's finishing of that export when a crash stopped it just before its bank file (every
// file taken back) or just after it (only the journal left), beside the export itself: the goal is that
// either costs at most 1.5 times the export, whatever the history's length (the take-back reads the
// history once to check its checksum before cutting the entry off; the finishing reads it the same way, to
// name a history changed since).
#include "PodlogaEksport.h"
#include "Porownanie.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/Kodowanie.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/DziennikOperacji.h"
#include "shared/Komunikaty.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/PlikDanych.h"
#include "transfers/EksportPaczki.h"
#include "transfers/LiniaEksportu.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int Przelewow = 500;
constexpr int CoKtoraFaktura = 10;
const QDate Dzis(2024, 7, 15);

// The user presses OK and Yes.
class Potwierdzenia : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat& k) override {
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    }
    std::optional<QString> zapytaj(const Zapytanie&) override { return QString(); }
};

TekstyRekorduPaczki przelew(int i) {
    TekstyRekorduPaczki t;
    t[PaczkaNazwa1] = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
    t[PaczkaNazwa2] = QString::fromUtf8("Spółka z ograniczoną odpowiedzialnością");
    t[PaczkaKonto] = "12 3456 7890 1234 5678 9012 3456";
    t[PaczkaKwotaN] = QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
    t[PaczkaVat] = "23";
    t[PaczkaKwotaB] = QStringLiteral("%1,%2").arg(i * 9).arg(i % 100, 2, 10, QLatin1Char('0'));
    t[PaczkaSplacono] = t[PaczkaKwotaB];
    t[PaczkaKwDoSplaty] = "0";
    t[PaczkaTytulem] = QStringLiteral("Faktura FV/%1/07/2024 za dostawy towarów w lipcu").arg(i);
    t[PaczkaTerminSplaty] = "2024-07-20";
    t[PaczkaDataSplaty] = "2024-07-15";
    t[PaczkaOznPrz] = QString::fromUtf8("Spłacono");
    t[PaczkaUlica] = QString::fromUtf8("Długa");
    t[PaczkaNrDomu] = "15a";
    t[PaczkaAdres] = QString::fromUtf8("Łódź");
    t[PaczkaKod] = "90-001";
    t[PaczkaSkrot] = "ZURAW";
    t[PaczkaBank] = "PKO BP S.A.";
    if (i % CoKtoraFaktura == 0) t[PaczkaNrKolFakt] = NazwaFakturyZakupu(2024, 7, i);
    t[PaczkaNrPaczki] = "03";
    t[PaczkaNrPrzel] = QString::number(i);
    t[PaczkaDataZakupu] = "2024-07-01";
    t[PaczkaNip] = "1234563218";
    t[PaczkaStatus] = "Otwarta";
    t[PaczkaTypZlec] = "110";
    t[PaczkaTypDok] = "51";
    return t;
}

QByteArray faktura() {
    QByteArray b =
        "\"\",\"Hurtownia \xafuraw\",\"Sp\xf3\xb3ka z o.o.\",\"1234563218\",\"90-001\",\"\xa3\xf3\x64\x9f\","
        "\"D\xb3uga\",\"5\",\"\",\"ZURAW\",0,1.5,\"OFz240700012.dat\",,\"12 3456 7890 1234 5678 9012 "
        "3456\",\"FV 7/2024\",\"01-07-2024\",\"Przelew 14 dni\",\"15-07-2024\"\r\n";
    for (int i = 0; i < 20; ++i)
        b += "\"Cement 25 kg\",12.5,\"10\",125,\"23\",153.75,0,\"szt\",\"01-07-2024\",15,18.45,\"FV 7/2024\","
             "\"ZURAW\",\"BUD\",\"A\",\"\",\"K1/1\",\"23.64.10\",\"C25\"\r\n";
    return b;
}

// Written without syncs: setting the files back is no part of what is measured.
void zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dane) != dane.size()) std::abort();
}

struct Firma {
    QTemporaryDir katalog;
    QString dane = katalog.filePath("dane");
    QString kolmar = katalog.filePath("kolmar");
    QString plikPaczki = *SciezkaPlikuPaczki(dane, 2024, 7, 3);
    QString plikHistorii = QDir(dane).filePath("FIRMA.dat");
    QString plikBanku = QDir(dane).filePath("DoECorponet/FIRMA202407_03.TXT");
    QByteArray paczka, zamknieta, dopisek, linie;
    qint64 dlugoscHistorii = 0;
    QStringList faktury;
    PokazanaPaczka pokazana{plikPaczki, {2024, 7, 3}, StatusPaczki::Otwarta};
    QList<TekstyRekorduPaczki> przelewy;

    explicit Firma(int rekordowHistorii) {
        QDir().mkpath(QFileInfo(plikPaczki).path());
        QDir().mkpath(QDir(kolmar).filePath("FIRMA/Faktury"));
        QDir().mkpath(QFileInfo(plikBanku).path());
        QList<RekordPaczki> rekordy, wHistorii;
        for (int i = 1; i <= Przelewow; ++i) {
            przelewy.append(przelew(i));
            rekordy.append(RekordZTekstow(przelewy.last()));
            wHistorii.append(RekordHistorii(przelewy.last(), i));
            linie += LiniaEksportu(
                przelewy.last(), RodzajPrzelewu::Przelew,
                {"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"}, Dzis);
            if (!przelewy.last()[PaczkaNrKolFakt].isEmpty())
                faktury.append(QDir(kolmar).filePath("FIRMA/Faktury/" + przelewy.last()[PaczkaNrKolFakt]));
        }
        paczka = ZlozRekordy(rekordy, Uklad::RekordWLinii);
        zamknieta = ZlozPaczke(RekordyZamkniete(rekordy));
        dopisek = ZlozRekordyHistorii(wHistorii);
        QFile historia(plikHistorii);
        if (!historia.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        for (int i = 0; i < rekordowHistorii / Przelewow; ++i)
            historia.write(dopisek);
        dlugoscHistorii = historia.size();
        historia.close();
        // The next start knows the Kolmar folder from the own company alone.
        RekordMojejFirmy firma;
        firma[FirmaNr] = NumerFirmy(1);
        firma[FirmaSkrot] = "FIRMA";
        firma[FirmaSciezkaKolmar] = kolmar;
        ZapiszFirmy(QDir(dane).filePath(NazwaPlikuMojejFirmy), {firma});
        przywroc();
    }

    // The files as they were before the export.
    void przywroc() {
        QFile::remove(plikBanku);
        zapisz(plikPaczki, paczka);
        if (!QFile::resize(plikHistorii, dlugoscHistorii)) std::abort();
        for (const QString& f : faktury)
            zapisz(f, faktura());
    }

    DaneEksportu daneEksportu() const {
        DaneEksportu d;
        d.folderDanych = dane;
        d.skrotFirmy = "FIRMA";
        d.nadawca = {"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"};
        d.sciezkaKolmarDane = kolmar;
        d.folderFirmyKolmar = "FIRMA";
        d.dzis = Dzis;
        d.paczka = &pokazana;
        d.przelewy = przelewy;
        return d;
    }

    podloga::Eksport eksportPodlogi() const {
        podloga::Eksport e;
        e.folderDanych = dane.toStdString();
        e.paczka = plikPaczki.toStdString();
        e.historia = plikHistorii.toStdString();
        e.bank = plikBanku.toStdString();
        for (const TekstyRekorduPaczki& p : przelewy) {
            if (p[PaczkaNrKolFakt].isEmpty()) continue;
            e.faktury.push_back(QDir(kolmar).filePath("FIRMA/Faktury/" + p[PaczkaNrKolFakt]).toStdString());
            const QString znacznik = *ZlozZnacznikPlatnosci(3, *GroszeDoEksportu(p[PaczkaSplacono]), Dzis);
            e.znaczniki.push_back(('"' + Koduj1250(znacznik) + '"').toStdString());
        }
        e.przelewow = Przelewow;
        e.linieBanku = linie.toStdString();
        e.rekordyHistorii = dopisek.toStdString();
        e.zamknieta = zamknieta.toStdString();
        return e;
    }

    // What both leave: the bank file, the history grown by the records, the package closed, every invoice
    // marked.
    bool wyslana() const {
        QFile h(plikHistorii);
        return QFileInfo(plikBanku).size() == linie.size() && h.open(QIODevice::ReadOnly) &&
               h.size() == dlugoscHistorii + dopisek.size() && h.seek(dlugoscHistorii) &&
               h.readAll() == dopisek && std::all_of(faktury.begin(), faktury.end(), [&](const QString& f) {
                   QFile faktura(f);
                   return faktura.open(QIODevice::ReadOnly) && faktura.read(4) == "\"03 ";
               });
    }
};

porownanie::Pomiar eksportPodlogi(int rekordowHistorii) {
    return [rekordowHistorii](benchmark::State& stan) {
        Firma firma(rekordowHistorii);
        const podloga::Eksport e = firma.eksportPodlogi();
        for (auto _ : stan) {
            if (!podloga::Eksportuj(e) || !firma.wyslana()) stan.SkipWithError("the floor did not export");
            stan.PauseTiming();
            firma.przywroc();
            stan.ResumeTiming();
        }
    };
}

// A crash: unwinds past every handler of the program's own.
struct Przerwanie {};

// The export stopped by a crash at the first write point `gdzie` names, and the next start's finishing of it.
porownanie::Pomiar dokonczenieTramela(int rekordowHistorii, bool poZatwierdzeniu) {
    return [rekordowHistorii, poZatwierdzeniu](benchmark::State& stan) {
        Firma firma(rekordowHistorii);
        Potwierdzenia potwierdzenia;
        OknaDialogowe* poprzednie = UstawOknaDialogowe(&potwierdzenia);
        const QString dziennik = SciezkaDziennika(firma.dane);
        for (auto _ : stan) {
            stan.PauseTiming();
            const AwariaDysku bez = UstawAwarieDysku([&](KrokZapisu krok, const QString& sciezka) {
                if (poZatwierdzeniu ? krok == KrokZapisu::Usuniecie && sciezka == dziennik
                                    : krok == KrokZapisu::Przeniesienie && sciezka == firma.plikBanku)
                    throw Przerwanie{};
                return false;
            });
            try {
                EksportPaczki().eksportuj(firma.daneEksportu());
            } catch (const Przerwanie&) {
            }
            UstawAwarieDysku(bez);
            stan.ResumeTiming();
            const WynikDokonczenia w = DokonczPrzerwanaOperacje(firma.dane);
            stan.PauseTiming();
            if (w.stan != (poZatwierdzeniu ? StanDokonczenia::Dokonczona : StanDokonczenia::Cofnieta) ||
                firma.wyslana() != poZatwierdzeniu)
                stan.SkipWithError("the export was not finished as it should be");
            firma.przywroc();
            stan.ResumeTiming();
        }
        UstawOknaDialogowe(poprzednie);
    };
}

porownanie::Pomiar eksportTramela(int rekordowHistorii) {
    return [rekordowHistorii](benchmark::State& stan) {
        Firma firma(rekordowHistorii);
        Potwierdzenia potwierdzenia;
        OknaDialogowe* poprzednie = UstawOknaDialogowe(&potwierdzenia);
        for (auto _ : stan) {
            EksportPaczki eksport;
            const EksportPaczki::Wynik w = eksport.eksportuj(firma.daneEksportu());
            if (!w.wyslana || !firma.wyslana()) stan.SkipWithError("the package did not go out");
            stan.PauseTiming();
            firma.przywroc();
            stan.ResumeTiming();
        }
        UstawOknaDialogowe(poprzednie);
    };
}
} // namespace

int main(int argc, char** argv) {
    for (int rekordow : {10000, 100000})
        porownanie::Para("Eksport/historia" + std::to_string(rekordow), eksportPodlogi(rekordow),
                         eksportTramela(rekordow));
    // The export itself stands as the floor here: the start may cost at most 1.5 times the operation.
    for (int rekordow : {10000, 100000}) {
        porownanie::Para("DokonczenieCofniete/historia" + std::to_string(rekordow), eksportTramela(rekordow),
                         dokonczenieTramela(rekordow, false));
        porownanie::Para("DokonczenieGotowe/historia" + std::to_string(rekordow), eksportTramela(rekordow),
                         dokonczenieTramela(rekordow, true));
    }
    return porownanie::Uruchom(argc, argv);
}
