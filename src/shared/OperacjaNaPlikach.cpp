#include "shared/OperacjaNaPlikach.h"

#include "shared/DowiazaniaPlikow.h"
#include "shared/PlikDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {
QString plik(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

std::optional<QByteArray> bajty(const QString& sciezka) {
    const QFileInfo info(sciezka);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    return CzytajPlik(sciezka);
}

bool zatwierdzenie(const ZmianaPliku& z) {
    return !z.tymczasowa.isEmpty();
}

[[noreturn]] void bladZmienionego(const QString& sciezka) {
    throw BladPliku(
        NrBledu::BladDostepu, sciezka,
        QStringLiteral("Plik %1 zmienił się, odkąd operacja go odczytała - program go nie zmienił.")
            .arg(plik(sciezka)));
}

// The plan as the engine takes it: each file once, the commit last and only there. Anything else is the
// program's own mistake, refused before any write.
void sprawdzPlan(const PlanOperacji& plan) {
    QSet<QString> pliki;
    for (qsizetype i = 0; i < plan.zmiany.size(); ++i) {
        const ZmianaPliku& z = plan.zmiany[i].zapis;
        const bool ostatnia = i + 1 == plan.zmiany.size();
        const bool dobra = ostatnia ? zatwierdzenie(z) && z.rodzaj != RodzajZmiany::Dopisanie
                                    : !zatwierdzenie(z) && z.rodzaj != RodzajZmiany::NowyPlik;
        const QString klucz = QDir::cleanPath(QFileInfo(z.sciezka).absoluteFilePath());
        if (!dobra || pliki.contains(klucz))
            throw BladPliku(
                NrBledu::NieprawidlowyArgument, z.sciezka,
                QStringLiteral("Operacja zmieniałaby plik %1 niezgodnie z planem (dwa razy albo nie w "
                               "swojej kolejności) - program niczego nie zmienił.")
                    .arg(plik(z.sciezka)));
        pliki.insert(klucz);
    }
    if (plan.zmiany.isEmpty()) throw BladPliku(NrBledu::NieprawidlowyArgument, plan.folderDanych);
    // The commit's temporary is the program's alone while the journal names it: a file already there is
    // someone else's, never to be written over.
    const QString tymczasowa = plan.zmiany.last().zapis.tymczasowa;
    const QFileInfo info(tymczasowa);
    if (info.exists() || info.isSymLink())
        throw BladPliku(
            NrBledu::PlikJuzIstnieje, tymczasowa,
            QStringLiteral("Plik %1 już istnieje, a program zapisuje pod tą nazwą plik tymczasowy - nie "
                           "nadpisze go i niczego nie zmienił. Sprawdź, czyj to plik, i przenieś go "
                           "albo usuń.")
                .arg(plik(tymczasowa)));
}

// Every name the plan writes, renames or removes, checked against the links before anything is written.
void sprawdzDowiazania(const PlanOperacji& plan) {
    for (const ZmianaOperacji& z : plan.zmiany) {
        if (zatwierdzenie(z.zapis)) {
            SprawdzMiejscePliku(z.zapis.sciezka);
            SprawdzCelZapisu(z.zapis.tymczasowa);
        } else {
            SprawdzCelZapisu(z.zapis.sciezka);
        }
    }
}

StanZmiany ocenZastapienie(const ZmianaPliku& z) {
    const std::optional<QByteArray> obecne = bajty(z.sciezka);
    const StanPliku stan = StanBajtow(obecne);
    if (stan == z.przed) return StanZmiany::Przed;
    if (stan == z.po) return StanZmiany::Zrobiony;
    return StanZmiany::Inny;
}

// A change made from the state before it.
void wykonaj(const ZmianaOperacji& z) {
    const ZmianaPliku& p = z.zapis;
    switch (OcenZmiane(p, false)) {
    case StanZmiany::Przed:
        break;
    case StanZmiany::Zrobiony:
        return; // the operation leaves this file as it is
    default:
        bladZmienionego(p.sciezka);
    }
    if (p.rodzaj == RodzajZmiany::Dopisanie)
        DopiszWedlugPlanu(p.sciezka, p.dopisanie);
    else
        ZapiszBezpiecznie(p.sciezka, z.nowe);
}

void zatwierdz(const ZmianaOperacji& z) {
    const ZmianaPliku& p = z.zapis;
    if (p.rodzaj == RodzajZmiany::NowyPlik) {
        PrzeniesBezZastepowania(p.tymczasowa, p.sciezka);
        return;
    }
    // The file must still be the one the operation read: its new bytes were made from it.
    if (StanBajtow(bajty(p.sciezka)) != p.przed) bladZmienionego(p.sciezka);
    ZastapPlikiem(p.tymczasowa, p.sciezka);
}

void cofnij(const ZmianaPliku& z) {
    if (z.rodzaj == RodzajZmiany::Dopisanie) return CofnijDopisanie(z.sciezka, z.dopisanie);
    if (!z.przed.jest) return UsunPlik(z.sciezka);
    ZapiszBezpiecznie(z.sciezka, z.stare);
}

DziennikOperacji dziennikPlanu(const PlanOperacji& plan) {
    DziennikOperacji d;
    d.nazwa = plan.nazwa;
    d.folderDanych = plan.folderDanych;
    d.folderKolmar = plan.folderKolmar;
    d.folderFirmyKolmar = plan.folderFirmyKolmar;
    for (const ZmianaOperacji& z : plan.zmiany)
        d.zmiany.append(z.zapis);
    return d;
}

void usunJesliNasz(const QString& sciezka, const StanPliku& nasz) {
    const std::optional<QByteArray> obecne = bajty(sciezka);
    if (obecne && StanBajtow(obecne) == nasz) UsunPlik(sciezka);
}

ZmianaOperacji zmiana(RodzajZmiany rodzaj, const QString& sciezka, const std::optional<QByteArray>& obecne,
                      const QByteArray& nowe, const QString& tymczasowa) {
    ZmianaOperacji z;
    z.zapis.rodzaj = rodzaj;
    z.zapis.sciezka = sciezka;
    z.zapis.tymczasowa = tymczasowa;
    z.zapis.przed = StanBajtow(obecne);
    z.zapis.po = StanBajtow(nowe);
    z.nowe = nowe;
    return z;
}
} // namespace

ZmianaOperacji ZmianaZastapienia(const QString& sciezka, const std::optional<QByteArray>& obecne,
                                 const QByteArray& nowe) {
    ZmianaOperacji z = zmiana(RodzajZmiany::Zastapienie, sciezka, obecne, nowe, {});
    if (obecne) z.zapis.stare = *obecne;
    return z;
}

ZmianaOperacji ZmianaDopisania(const QString& sciezka, const PlanDopisania& plan) {
    ZmianaOperacji z;
    z.zapis.rodzaj = RodzajZmiany::Dopisanie;
    z.zapis.sciezka = sciezka;
    z.zapis.dopisanie = plan;
    return z;
}

ZmianaOperacji ZatwierdzenieNowegoPliku(const QString& sciezka, const QByteArray& nowe,
                                        const QString& tymczasowa) {
    return zmiana(RodzajZmiany::NowyPlik, sciezka, std::nullopt, nowe, tymczasowa);
}

ZmianaOperacji ZatwierdzenieZastapienia(const QString& sciezka, const std::optional<QByteArray>& obecne,
                                        const QByteArray& nowe, const QString& tymczasowa) {
    return zmiana(RodzajZmiany::Zastapienie, sciezka, obecne, nowe, tymczasowa);
}

StanZmiany OcenZmiane(const ZmianaPliku& z, bool calyPlik) {
    if (z.rodzaj == RodzajZmiany::Dopisanie) return StanDopisaniaPliku(z.sciezka, z.dopisanie, calyPlik);
    return ocenZastapienie(z);
}

std::optional<bool> ZatwierdzenieNastapilo(const DziennikOperacji& d) {
    if (!d.gotowy || d.zmiany.isEmpty()) return false;
    const ZmianaPliku& z = d.zmiany.last();
    const std::optional<QByteArray> tymczasowy = bajty(z.tymczasowa);
    if (!tymczasowy) return true;
    if (StanBajtow(tymczasowy) == z.po) return false;
    return std::nullopt;
}

void UsunPozostalosciZapisu(const QString& sciezka) {
    const QFileInfo info(sciezka);
    const QDir folder = info.absoluteDir();
    if (!folder.exists()) return;
    const QStringList nazwy = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nazwa : nazwy) {
        try {
            UsunPlik(folder.filePath(nazwa));
        } catch (const BladPliku&) {
            // Left for the next start; nothing reads such a file.
        }
    }
}

WynikCofniecia CofnijZmiany(const DziennikOperacji& d, qsizetype zaczetych) {
    WynikCofniecia w;
    const auto zapamietaj = [&w](const BladPliku& b) {
        if (!w.blad) w.blad = b;
    };
    QList<StanZmiany> stany;
    const qsizetype przedZatwierdzeniem = d.zmiany.size() - 1;
    const qsizetype ile = zaczetych < 0 ? przedZatwierdzeniem : std::min(zaczetych, przedZatwierdzeniem);
    for (qsizetype i = 0; i < ile; ++i) {
        StanZmiany s = StanZmiany::Inny;
        try {
            s = OcenZmiane(d.zmiany[i]);
        } catch (const BladPliku& b) {
            zapamietaj(b);
            w.niecofniete << d.zmiany[i].sciezka;
        }
        // The change that failed because someone else had changed its file was never written: the file
        // is not the operation's to take back.
        if (zaczetych >= 0 && i == zaczetych - 1 && s == StanZmiany::Inny) s = StanZmiany::Przed;
        if (s == StanZmiany::Inny || s == StanZmiany::Dalej) w.zmienione << d.zmiany[i].sciezka;
        stany.append(s);
    }
    // A file changed since by someone else is not taken back, nor is anything else: the files stay
    // together as the operation left them, and the user is told which one to look at.
    if (!w.zmienione.isEmpty() || !w.niecofniete.isEmpty()) return w;
    for (qsizetype i = ile - 1; i >= 0; --i) {
        if (stany[i] == StanZmiany::Przed) continue;
        try {
            cofnij(d.zmiany[i]);
        } catch (const BladPliku& b) {
            zapamietaj(b);
            w.niecofniete << d.zmiany[i].sciezka;
        }
    }
    if (!w.niecofniete.isEmpty()) return w;
    // Every file is as before: the commit may not happen any more, then its temporary goes, then the journal.
    const ZmianaPliku& z = d.zmiany.last();
    try {
        CofnijGotowosc(d.folderDanych);
        usunJesliNasz(z.tymczasowa, z.po);
        UsunPozostalosciZapisu(z.tymczasowa);
        UsunDziennik(d.folderDanych);
    } catch (const BladPliku& b) {
        zapamietaj(b);
        w.dziennikZostal = true;
        return w;
    }
    for (const ZmianaPliku& zm : d.zmiany)
        UsunPozostalosciZapisu(zm.sciezka);
    return w;
}

QString OpisPozostawionej(const WynikCofniecia& c, const QString& folderDanych) {
    QString t;
    const auto lista = [](const QStringList& pliki) {
        QString l;
        for (const QString& p : pliki)
            l += QStringLiteral("\n- ") + plik(p);
        return l;
    };
    if (!c.zmienione.isEmpty())
        t = QStringLiteral("Tych plików nikt nie powinien był zmieniać, a nie są ani takie, jak przed operacją, "
                           "ani takie, jak po niej - program nie zmienił żadnego pliku:") +
            lista(c.zmienione) +
            QStringLiteral("\nOperacja nie doszła do swojego ostatniego kroku, więc żaden jej skutek nie wyszedł "
                           "jeszcze poza te pliki. Usuń z nich to, co dopisano lub zmieniono po przerwaniu, a "
                           "program cofnie ją przy następnym uruchomieniu.");
    else if (!c.niecofniete.isEmpty())
        t = QStringLiteral("Nie udało się przywrócić poprzedniej treści plików:") + lista(c.niecofniete);
    else
        t = QStringLiteral("Pliki są już takie, jak przed operacją, ale nie udało się usunąć jej dziennika.");
    if (c.blad && !c.blad->opis().isEmpty()) t += QLatin1Char('\n') + c.blad->opis();
    t += QStringLiteral("\nDziennik operacji %1 zostaje: program cofnie ją przy następnym uruchomieniu, a do "
                        "tego czasu nie wykona żadnej operacji, która zmienia kilka plików naraz.")
             .arg(plik(SciezkaDziennika(folderDanych)));
    return t;
}

WynikOperacji WykonajOperacje(const PlanOperacji& plan) {
    WynikOperacji w;
    const DziennikOperacji d = dziennikPlanu(plan);
    try {
        sprawdzPlan(plan);
        sprawdzDowiazania(plan);
        ZapiszDziennik(d);
    } catch (const BladPliku& b) {
        w.stan = WynikOperacji::Stan::Cofnieta;
        w.blad = b;
        return w;
    }
    const auto cofnijPo = [&](const BladPliku& b, int zmiana) {
        w.blad = b;
        w.zmiana = zmiana;
        const WynikCofniecia c = CofnijZmiany(d, zmiana + 1);
        if (c.cale()) {
            w.stan = WynikOperacji::Stan::Cofnieta;
            return w;
        }
        w.stan = WynikOperacji::Stan::Pozostawiona;
        w.niecofniete = c.zmienione + c.niecofniete;
        w.dalej = OpisPozostawionej(c, plan.folderDanych);
        return w;
    };
    const qsizetype ostatnia = plan.zmiany.size() - 1;
    const ZmianaOperacji& z = plan.zmiany[ostatnia];
    try {
        ZapiszBezpiecznie(z.zapis.tymczasowa, z.nowe);
        OznaczDziennikGotowy(plan.folderDanych);
    } catch (const BladPliku& b) {
        return cofnijPo(b, -1);
    }
    for (qsizetype i = 0; i < ostatnia; ++i) {
        try {
            wykonaj(plan.zmiany[i]);
        } catch (const BladPliku& b) {
            return cofnijPo(b, int(i));
        }
    }
    try {
        zatwierdz(z);
    } catch (const BladPliku& b) {
        // A rename reported failed once it was made (the folder's sync) made the commit all the same.
        DziennikOperacji gotowy = d;
        gotowy.gotowy = true;
        if (ZatwierdzenieNastapilo(gotowy) != true) return cofnijPo(b, int(ostatnia));
    }
    try {
        UsunDziennik(plan.folderDanych);
    } catch (const BladPliku&) {
        // Nothing is left to do but this: the next start finds the commit made and removes the journal.
    }
    return w;
}

void DopiszDoOdmowy(Komunikat& k, const WynikOperacji& w, const QString& czegoNieZrobiono) {
    if (!czegoNieZrobiono.isEmpty()) k.tresc += QLatin1Char('\n') + czegoNieZrobiono;
    if (!w.dalej.isEmpty()) k.tresc += QLatin1Char('\n') + w.dalej;
}
