#include "transfers/DokonczenieOperacji.h"

#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/PlikDanych.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/Sciezki.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString Tytul = QStringLiteral("Dokończenie przerwanej operacji");

QString plik(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

std::optional<QByteArray> bajty(const QString& sciezka) {
    if (!QFileInfo(sciezka).isFile()) return std::nullopt;
    return CzytajPlik(sciezka);
}

void usunWgWzoru(const QString& sciezkaFolderu, const QStringList& wzory) {
    const QDir folder(sciezkaFolderu);
    if (!folder.exists()) return;
    for (const QString& nazwa : folder.entryList(wzory, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(nazwa));
}

// A file rewritten in one step that the crash cut off before its new name: Qt leaves it as "<name>.XXXXXX".
void usunPozostalosciZapisu(const QString& sciezka) {
    const QFileInfo info(sciezka);
    usunWgWzoru(info.absolutePath(), {info.fileName() + QStringLiteral(".??????")});
}

// Temporaries of new files that a crash left before any journal named them: they were never given their
// names, and no journal will. Those in DoECorponet go before the bank's program meets them.
void usunOsieroconeTymczasowe(const QString& folderDanych) {
    const QStringList bankowe{QStringLiteral("*.TXT.tmp"), QStringLiteral("*.dta.tmp")};
    usunWgWzoru(folderDanych, bankowe);
    usunWgWzoru(FolderDoECorponet(folderDanych),
                bankowe + QStringList{PrzedrostekTymczasowegoPlikuBanku + QStringLiteral("*.tmp")});
    usunWgWzoru(FolderPaczek(folderDanych), {QStringLiteral("PaczkaT*.dta")});
}

bool nowyPlik(const KrokOperacji& k) {
    return k.rodzaj == RodzajKroku::NowyPlik || k.rodzaj == RodzajKroku::PlikBanku;
}

// After the journal is gone: a temporary left by a take-back, or by a second name, is no step's any more.
void usunTymczasowe(const DziennikOperacji& d) {
    for (const KrokOperacji& k : d.kroki) {
        if (!nowyPlik(k) || !QFileInfo(k.tymczasowa).isFile()) continue;
        try {
            UsunPlik(k.tymczasowa);
        } catch (const BladPliku&) {
            // The next start's cleanup removes it.
        }
    }
}

// ---- Each step judged, done and taken back ----

StanZmiany ocenNowyPlik(const KrokOperacji& k) {
    const std::optional<QByteArray> tymczasowy = bajty(k.tymczasowa);
    if (tymczasowy) {
        if (*tymczasowy != k.dane) return StanZmiany::Inny;
        // A second name made before the first was removed: the file has its name already.
        return bajty(k.sciezka) == k.dane ? StanZmiany::Zrobiony : StanZmiany::Przed;
    }
    // The temporary was written before the journal named it and goes only by taking its name: the bank
    // may have taken or changed its file since, which does not undo the step.
    if (k.rodzaj == RodzajKroku::PlikBanku) return StanZmiany::Zrobiony;
    return bajty(k.sciezka) == k.dane ? StanZmiany::Zrobiony : StanZmiany::Inny;
}

StanZmiany ocenZastapienie(const KrokOperacji& k) {
    const std::optional<QByteArray> obecne = bajty(k.sciezka);
    if (obecne == k.dane) return StanZmiany::Zrobiony;
    if (!obecne) return k.dlugosc < 0 ? StanZmiany::Przed : StanZmiany::Inny;
    if (k.dlugosc == obecne->size() && SkrotBajtow(*obecne) == k.skrot) return StanZmiany::Przed;
    return StanZmiany::Inny;
}

StanZmiany ocen(const KrokOperacji& k) {
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
    case RodzajKroku::PlikBanku:
        return ocenNowyPlik(k);
    case RodzajKroku::Dopisanie:
        return StanDopisania(bajty(k.sciezka), PlanKroku(k));
    case RodzajKroku::Zastapienie:
    case RodzajKroku::Znacznik:
        return ocenZastapienie(k);
    }
    return StanZmiany::Inny;
}

QString zmienionyPlikKroku(const KrokOperacji& k) {
    return nowyPlik(k) && QFileInfo(k.tymczasowa).isFile() ? k.tymczasowa : k.sciezka;
}

bool zrobiony(StanZmiany s) {
    return s == StanZmiany::Zrobiony || s == StanZmiany::Dalej;
}

// From a state before the step or part-way to done.
void wykonaj(const KrokOperacji& k, StanZmiany stan) {
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
    case RodzajKroku::PlikBanku:
        PrzeniesBezZastepowania(k.tymczasowa, k.sciezka);
        return;
    case RodzajKroku::Dopisanie: {
        PlanDopisania plan = PlanKroku(k);
        if (stan == StanZmiany::Czesciowy) {
            // Back to where the append starts, its tail gone; from there it is made whole.
            ObetnijPlik(k.sciezka, k.dlugosc < 0 ? -1 : k.od);
            if (plan.dlugosc >= 0) {
                plan.dlugosc = plan.od;
                plan.skrotOgona = SkrotBajtow({});
            }
        }
        DopiszWedlugPlanu(k.sciezka, plan);
        return;
    }
    case RodzajKroku::Zastapienie:
    case RodzajKroku::Znacznik:
        ZapiszBezpiecznie(k.sciezka, k.dane);
        return;
    }
}

// The journal tells again only the end of the history an append goes to: the file is read whole, as the
// operation read it, so that nothing lands behind a line the list would stop at. Throws BladOdczytu's
// error.
void sprawdzHistorie(const KrokOperacji& k) {
    if (k.rodzaj == RodzajKroku::Dopisanie && k.dlugosc >= 0)
        KoniecHistorii(CzytajPlik(k.sciezka).left(k.od), k.sciezka);
}

// A history changed since the crash that the list would stop in: its damaged line and what to mend, so the
// user knows where to look.
std::optional<QString> uszkodzenieHistorii(const KrokOperacji& k) {
    if (k.rodzaj != RodzajKroku::Dopisanie) return std::nullopt;
    try {
        KoniecHistorii(CzytajPlik(k.sciezka), k.sciezka);
    } catch (const BladPliku& b) {
        return OdmowaUszkodzonejHistorii(b);
    }
    return std::nullopt;
}

// Whether a step done, or part-way, can be taken back from `stan`. A bank file the program gave its name
// at some earlier time may have been imported already while it stays in DoECorponet: only a take-back the
// operation itself decided removes it (`bankowyTez`).
bool daSieCofnac(const KrokOperacji& k, StanZmiany stan, bool bankowyTez) {
    if (stan == StanZmiany::Przed) return true;
    if (stan == StanZmiany::Inny || stan == StanZmiany::Dalej) return false;
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
        return true;
    case RodzajKroku::PlikBanku:
        return bankowyTez && bajty(k.sciezka) == k.dane;
    case RodzajKroku::Dopisanie:
        return true;
    case RodzajKroku::Zastapienie:
        return k.cofniecie != Cofniecie::Brak;
    case RodzajKroku::Znacznik:
        return false;
    }
    return false;
}

void cofnij(const KrokOperacji& k, StanZmiany stan) {
    if (nowyPlik(k)) {
        if (stan != StanZmiany::Przed) CofnijNowyPlik(k);
        return;
    }
    if (stan == StanZmiany::Przed) return;
    switch (k.rodzaj) {
    case RodzajKroku::Dopisanie:
        ObetnijPlik(k.sciezka, k.dlugosc < 0 ? -1 : k.od);
        return;
    case RodzajKroku::Zastapienie:
        switch (k.cofniecie) {
        case Cofniecie::Usun:
            UsunPlik(k.sciezka);
            return;
        case Cofniecie::Obetnij:
            ObetnijPlik(k.sciezka, k.dlugosc);
            return;
        case Cofniecie::Przywroc:
            ZapiszBezpiecznie(k.sciezka, k.stare);
            return;
        case Cofniecie::Brak:
            break;
        }
        break;
    default:
        break;
    }
    throw BladPliku(NrBledu::BladDostepu, k.sciezka);
}

QString opisKroku(const KrokOperacji& k) {
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
        return QStringLiteral("zapisano plik %1").arg(plik(k.sciezka));
    case RodzajKroku::PlikBanku:
        return QStringLiteral("przekazano do banku plik %1").arg(plik(k.sciezka));
    case RodzajKroku::Dopisanie:
        return QStringLiteral("dopisano wpisy do pliku %1").arg(plik(k.sciezka));
    case RodzajKroku::Zastapienie:
        return QStringLiteral("zapisano nową treść pliku %1").arg(plik(k.sciezka));
    case RodzajKroku::Znacznik:
        return QStringLiteral("oznaczono jako zapłaconą fakturę %1").arg(plik(k.sciezka));
    }
    return {};
}

QString lista(const QStringList& pozycje) {
    QString t;
    for (const QString& p : pozycje)
        t += QStringLiteral("\n- ") + p;
    return t;
}

QString powod(const BladPliku& b) {
    if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki)
        return QStringLiteral("brak pliku");
    QString t = QStringLiteral("błąd nr %1").arg(b.numer());
    if (!b.opis().isEmpty()) t += QStringLiteral(" (") + b.opis() + QLatin1Char(')');
    return t;
}

// ---- The folders a journal may touch ----

QString pelna(const QString& sciezka) {
    return QDir::cleanPath(QFileInfo(sciezka.isEmpty() ? QDir::currentPath() : sciezka).absoluteFilePath());
}

bool tenSamFolder(const QString& a, const QString& b) {
    if (pelna(a) == pelna(b)) return true;
    const QString ka = QFileInfo(pelna(a)).canonicalFilePath();
    return !ka.isEmpty() && ka == QFileInfo(pelna(b)).canonicalFilePath();
}

// `sciezka` below `folder`, and when `podfolder` is given, below its subfolder of that name in any letter
// case (Kolmar's folders may come from a Windows share).
bool lezyPod(const QString& sciezka, const QString& folder, const QString& podfolder = {}) {
    const QString s = pelna(sciezka), f = pelna(folder);
    if (!s.startsWith(f + QLatin1Char('/')) || f == QLatin1String("/")) return false;
    if (podfolder.isEmpty()) return true;
    const QString reszta = s.mid(f.size() + 1);
    const qsizetype ukosnik = reszta.indexOf(QLatin1Char('/'));
    return ukosnik > 0 && reszta.left(ukosnik).compare(podfolder, Qt::CaseInsensitive) == 0;
}

// The Kolmar folder the journal names counts only while an own company of this data folder still names
// it for the company's folder the journal names: nothing a window set in the session that crashed.
bool kolmarFirmy(const DziennikOperacji& d, const QString& folderDanych) {
    if (d.folderKolmar.trimmed().isEmpty() || !PoprawnySkrotFirmy(d.folderFirmyKolmar)) return false;
    const OdczytFirm firmy = CzytajFirmy(Sciezka(folderDanych, NazwaPlikuMojejFirmy));
    return std::any_of(firmy.firmy.begin(), firmy.firmy.end(), [&](const RekordMojejFirmy& f) {
        return !f[FirmaSciezkaKolmar].trimmed().isEmpty() && tenSamFolder(f[FirmaSciezkaKolmar], d.folderKolmar) &&
               f[FirmaSkrot].toUpper() == d.folderFirmyKolmar;
    });
}

// The first file of the journal's steps that lies outside the folders it may touch; empty when none does.
QString plikPozaFolderami(const DziennikOperacji& d, const QString& folderDanych) {
    const bool tenFolder = tenSamFolder(d.folderDanych, folderDanych);
    const bool kolmar = kolmarFirmy(d, folderDanych);
    const auto wolno = [&](const QString& s) {
        return (tenFolder && lezyPod(s, folderDanych)) ||
               (kolmar && lezyPod(s, d.folderKolmar, d.folderFirmyKolmar));
    };
    for (const KrokOperacji& k : d.kroki) {
        if (!wolno(k.sciezka)) return k.sciezka;
        if (nowyPlik(k) && !wolno(k.tymczasowa)) return k.tymczasowa;
        if (k.rodzaj == RodzajKroku::Znacznik && !kolmar) return k.sciezka;
    }
    return {};
}

// While recovery runs, Kolmar's folder of the journal is one the program may write in.
class FolderyRecovery {
  public:
    explicit FolderyRecovery(const QString& kolmar) {
        if (kolmar.isEmpty()) return;
        auto poprzednie = std::make_shared<FolderyZapisu>();
        *poprzednie = UstawFolderyZapisu([poprzednie, kolmar] {
            QStringList f = *poprzednie ? (*poprzednie)() : QStringList{};
            f.append(kolmar);
            return f;
        });
        poprzednie_ = poprzednie;
        ustawione_ = true;
    }
    ~FolderyRecovery() {
        if (ustawione_) UstawFolderyZapisu(*poprzednie_);
    }
    FolderyRecovery(const FolderyRecovery&) = delete;
    FolderyRecovery& operator=(const FolderyRecovery&) = delete;

  private:
    std::shared_ptr<FolderyZapisu> poprzednie_;
    bool ustawione_ = false;
};

// A journal that is not the program's, or names what it may not touch, is set aside under a name of its
// own, never over an earlier one. Returns that name, empty when it could not be moved.
QString odlozDziennik(const QString& sciezka) {
    for (int n = 1; n < 1000; ++n) {
        const QString cel =
            sciezka + QStringLiteral(".uszkodzony") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        try {
            PrzeniesBezZastepowania(sciezka, cel);
            return cel;
        } catch (const BladPliku& b) {
            if (b.numer() != NrBledu::PlikJuzIstnieje) return {};
        }
    }
    return {};
}

// ---- Recovery ----

class Dokonczenie {
  public:
    Dokonczenie(QString folderDanych, QString sciezka, DziennikOperacji d, bool cofanie)
        : folder_(std::move(folderDanych)), sciezka_(std::move(sciezka)), d_(std::move(d)),
          cofanie_(cofanie) {
        naglowek_ = QStringLiteral("Operacja \"%1\" została przerwana (zamknięcie programu, awaria lub brak "
                                   "zasilania).")
                        .arg(d_.nazwa);
    }

    WynikDokonczenia wykonaj() {
        for (qsizetype i = 0; i < d_.kroki.size(); ++i) {
            const KrokOperacji& k = d_.kroki[i];
            StanZmiany s = ocen(k);
            // A step noted done is done, whatever its file shows now; but a new file back under its
            // temporary name during a take-back was given that name by the take-back itself.
            const bool cofnietyNowy = cofanie_ && nowyPlik(k) && s == StanZmiany::Przed;
            if (d_.zrobione.contains(int(i)) && !zrobiony(s) && !cofnietyNowy) s = StanZmiany::Dalej;
            stany_.append(s);
        }
        if (cofanie_) {
            // The bank took its file meanwhile: the transfers went, and the operation can only be finished.
            if (!bankWzialPlik()) return cofnijWszystko(QString());
            try {
                PrzeniesBezZastepowania(sciezka_, SciezkaDziennika(folder_));
                sciezka_ = SciezkaDziennika(folder_);
                cofanie_ = false;
            } catch (const BladPliku& b) {
                return pozostala(QStringLiteral("Nie udało się jej cofnąć ani dokończyć: plik %1 - %2.")
                                     .arg(plik(sciezka_), powod(b)));
            }
        }
        QStringList inne, uszkodzone;
        for (qsizetype i = 0; i < d_.kroki.size(); ++i) {
            if (stany_[i] != StanZmiany::Inny) continue;
            inne << plik(zmienionyPlikKroku(d_.kroki[i]));
            if (const std::optional<QString> u = uszkodzenieHistorii(d_.kroki[i])) uszkodzone << *u;
        }
        if (!inne.isEmpty()) {
            return pozostala(
                QStringLiteral("Program nie zmienił żadnego pliku: po przerwaniu ktoś zmienił pliki, których "
                               "dotyczy, i nie są one ani takie, jak przed nią, ani takie, jak po niej:") +
                lista(inne) + (uszkodzone.isEmpty() ? QString() : QLatin1Char('\n') + uszkodzone.join('\n')) +
                QStringLiteral("\nSprawdź je i przywróć ich poprzednią treść."));
        }
        return dokoncz();
    }

  private:
    bool bankWzialPlik() const {
        for (qsizetype i = 0; i < d_.kroki.size(); ++i) {
            const KrokOperacji& k = d_.kroki[i];
            if (k.rodzaj == RodzajKroku::PlikBanku && zrobiony(stany_[i]) && bajty(k.sciezka) != k.dane)
                return true;
        }
        return false;
    }

    QStringList opisy(StanZmiany od, StanZmiany doo) const {
        QStringList t;
        for (qsizetype i = 0; i < d_.kroki.size(); ++i)
            if (stany_[i] == od || stany_[i] == doo) t << opisKroku(d_.kroki[i]);
        return t;
    }

    WynikDokonczenia dokoncz() {
        const QStringList wczesniej = opisy(StanZmiany::Zrobiony, StanZmiany::Dalej);
        QStringList teraz, nieoznaczone;
        // A damaged history stops the operation before any step of it is done now.
        for (qsizetype i = 0; i < d_.kroki.size(); ++i) {
            if (zrobiony(stany_[i])) continue;
            try {
                sprawdzHistorie(d_.kroki[i]);
            } catch (const BladPliku& b) {
                return nieudana(i, b, teraz);
            }
        }
        for (qsizetype i = 0; i < d_.kroki.size(); ++i) {
            const KrokOperacji& k = d_.kroki[i];
            if (zrobiony(stany_[i])) continue;
            try {
                ::wykonaj(k, stany_[i]);
                stany_[i] = StanZmiany::Zrobiony;
                teraz << opisKroku(k);
            } catch (const BladPliku& b) {
                // An invoice that cannot be marked is named; the operation is finished without it.
                if (k.rodzaj == RodzajKroku::Znacznik) {
                    nieoznaczone << plik(k.sciezka) + QStringLiteral(" - ") + powod(b);
                    continue;
                }
                stany_[i] = ocen(k);
                return nieudana(i, b, teraz);
            }
        }
        for (const KrokOperacji& k : d_.kroki) {
            if (nowyPlik(k) && QFileInfo(k.tymczasowa).isFile()) QFile::remove(k.tymczasowa);
            usunPozostalosciZapisu(k.sciezka);
        }
        QString tresc = naglowek_ + QStringLiteral("\nProgram ją dokończył.");
        if (!teraz.isEmpty()) tresc += QStringLiteral("\nTeraz:") + lista(teraz);
        if (!wczesniej.isEmpty()) tresc += QStringLiteral("\nPrzed przerwaniem:") + lista(wczesniej);
        if (!nieoznaczone.isEmpty())
            tresc += QStringLiteral("\nNie oznaczono jako zapłaconych faktur:") + lista(nieoznaczone);
        try {
            UsunDziennik(sciezka_);
        } catch (const BladPliku&) {
            // Finished twice is finished once: the next start finds every step done.
        }
        return {StanDokonczenia::Dokonczona,
                Komunikat{tresc, nieoznaczone.isEmpty() ? Ikona::Informacja : Ikona::Wykrzyknik,
                          Przyciski::OK, Tytul}};
    }

    // A step could not be done: the operation is taken back, unless a step already done cannot be.
    WynikDokonczenia nieudana(qsizetype i, const BladPliku& b, const QStringList& teraz) {
        const std::optional<QString> uszkodzona =
            d_.kroki[i].rodzaj == RodzajKroku::Dopisanie ? OdmowaUszkodzonejHistorii(b) : std::nullopt;
        const QString przyczyna = uszkodzona ? QStringLiteral("Nie udało się jej dokończyć:\n") + *uszkodzona
                                             : QStringLiteral("Nie udało się jej dokończyć: plik %1 - %2.")
                                                   .arg(plik(d_.kroki[i].sciezka), powod(b));
        QStringList nieodwracalne;
        for (qsizetype j = 0; j < d_.kroki.size(); ++j)
            if (!daSieCofnac(d_.kroki[j], stany_[j], false)) nieodwracalne << opisKroku(d_.kroki[j]);
        QString dodatek;
        if (!teraz.isEmpty()) dodatek = QStringLiteral("\nTeraz:") + lista(teraz);
        if (!nieodwracalne.isEmpty()) {
            return pozostala(przyczyna + dodatek +
                             QStringLiteral("\nTego, co już zrobiono, nie da się cofnąć:") +
                             lista(nieodwracalne));
        }
        try {
            ZacznijCofanie(folder_);
            sciezka_ = SciezkaCofania(folder_);
        } catch (const BladPliku&) {
            return pozostala(przyczyna + dodatek +
                             QStringLiteral("\nNie udało się też zacząć jej cofania: program nie może teraz "
                                            "zapisywać w folderze danych."));
        }
        return cofnijWszystko(przyczyna);
    }

    WynikDokonczenia cofnijWszystko(const QString& przyczyna) {
        QStringList niecofniete;
        for (qsizetype i = d_.kroki.size() - 1; i >= 0; --i) {
            const KrokOperacji& k = d_.kroki[i];
            if (!daSieCofnac(k, stany_[i], true)) {
                niecofniete << plik(zmienionyPlikKroku(k));
                continue;
            }
            try {
                cofnij(k, stany_[i]);
                stany_[i] = StanZmiany::Przed;
            } catch (const BladPliku&) {
                niecofniete << plik(zmienionyPlikKroku(k));
            }
        }
        const QString poczatek = naglowek_ + (przyczyna.isEmpty() ? QString() : QLatin1Char('\n') + przyczyna);
        if (!niecofniete.isEmpty()) {
            return pozostala(przyczynaI(przyczyna, QStringLiteral("Program zaczął ją cofać, ale nie udało się "
                                                                  "cofnąć zmian w plikach:") +
                                                       lista(niecofniete) + QStringLiteral("\nSprawdź je.")));
        }
        try {
            UsunDziennik(sciezka_);
        } catch (const BladPliku&) {
            return pozostala(przyczynaI(przyczyna, QStringLiteral("Pliki są już takie, jak przed nią, ale nie "
                                                                  "udało się usunąć dziennika %1.")
                                                       .arg(plik(sciezka_))));
        }
        usunTymczasowe(d_);
        return {StanDokonczenia::Cofnieta,
                Komunikat{poczatek + QStringLiteral("\nProgram ją cofnął: pliki są takie, jak przed nią. Wykonaj "
                                                    "ją ponownie."),
                          Ikona::Krytyczna, Przyciski::OK, Tytul}};
    }

    static QString przyczynaI(const QString& przyczyna, const QString& dalej) {
        return przyczyna.isEmpty() ? dalej : przyczyna + QLatin1Char('\n') + dalej;
    }

    // The journal stays; the message says what is so now and what happens next.
    WynikDokonczenia pozostala(const QString& co) {
        QString tresc = naglowek_;
        if (!co.isEmpty()) tresc += QLatin1Char('\n') + co;
        const QStringList wczesniej = opisy(StanZmiany::Zrobiony, StanZmiany::Dalej);
        if (!wczesniej.isEmpty()) tresc += QStringLiteral("\nZrobiono już:") + lista(wczesniej);
        tresc += QStringLiteral("\nDziennik operacji %1 zostaje: program spróbuje ją dokończyć albo cofnąć przy "
                                "następnym uruchomieniu, a do tego czasu nie przeniesie żadnej paczki do "
                                "ECorponet, nie zapisze paczki ani nie zarchiwizuje roku.")
                     .arg(plik(sciezka_));
        return {StanDokonczenia::Pozostala, Komunikat{tresc, Ikona::Krytyczna, Przyciski::OK, Tytul}};
    }

    QString folder_;
    QString sciezka_;
    DziennikOperacji d_;
    bool cofanie_;
    QString naglowek_;
    QList<StanZmiany> stany_;
};

WynikDokonczenia odlozony(const QString& sciezka, const QString& dlaczego) {
    const QString gdzie = odlozDziennik(sciezka);
    QString tresc = dlaczego;
    if (!gdzie.isEmpty())
        tresc += QStringLiteral("\nDziennik przeniesiono do ") + plik(gdzie) + QLatin1Char('.');
    return {gdzie.isEmpty() ? StanDokonczenia::Pozostala : StanDokonczenia::Brak,
            Komunikat{tresc, Ikona::Krytyczna, Przyciski::OK, Tytul}};
}
} // namespace

void CofnijNowyPlik(const KrokOperacji& k) {
    if (bajty(k.tymczasowa) == k.dane) {
        // Taken back already, or a second name left by an interrupted rename: the temporary holds the bytes.
        if (bajty(k.sciezka) == k.dane) UsunPlik(k.sciezka);
        return;
    }
    if (bajty(k.sciezka) != k.dane)
        throw BladPliku(NrBledu::BladDostepu, k.sciezka,
                        QStringLiteral("Plik %1 zmienił się, odkąd operacja go zapisała - program go nie "
                                       "usunął.")
                            .arg(plik(k.sciezka)));
    PrzeniesBezZastepowania(k.sciezka, k.tymczasowa);
}

void WykonajKrok(const KrokOperacji& krok) {
    // The operation planned the append over the whole history a moment ago: only the file's end is told
    // again.
    if (krok.rodzaj == RodzajKroku::Dopisanie) {
        DopiszWedlugPlanu(krok.sciezka, PlanKroku(krok));
        return;
    }
    const StanZmiany stan = ocen(krok);
    if (stan != StanZmiany::Przed && stan != StanZmiany::Czesciowy) {
        throw BladPliku(NrBledu::BladDostepu, krok.sciezka,
                        QStringLiteral("Plik %1 zmienił się, odkąd operacja go sprawdziła - program go nie "
                                       "zmienił.")
                            .arg(plik(zmienionyPlikKroku(krok))));
    }
    wykonaj(krok, stan);
}

WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych) {
    const QString zwykly = SciezkaDziennika(folderDanych);
    const QString cofania = SciezkaCofania(folderDanych);
    usunPozostalosciZapisu(zwykly);
    usunPozostalosciZapisu(cofania);
    const bool cofanie = QFileInfo(cofania).isFile() || QFileInfo(cofania).isSymLink();
    const QString sciezka = cofanie ? cofania : zwykly;
    if (!QFileInfo(sciezka).isFile() && !QFileInfo(sciezka).isSymLink()) {
        usunOsieroconeTymczasowe(folderDanych);
        return {};
    }
    if (QFileInfo(sciezka).isSymLink()) {
        return odlozony(sciezka, QStringLiteral("Plik dziennika przerwanej operacji %1 jest dowiązaniem "
                                                "symbolicznym, więc nie jest plikiem programu - program "
                                                "niczego według niego nie zmienił.")
                                     .arg(plik(sciezka)));
    }
    std::optional<DziennikOperacji> d;
    try {
        d = RozbierzDziennik(CzytajPlik(sciezka));
    } catch (const BladPliku& b) {
        return {StanDokonczenia::Pozostala,
                Komunikat{QStringLiteral("Nie można odczytać dziennika przerwanej operacji %1 (%2) - sprawdź "
                                         "folder danych przed przeniesieniem paczki lub archiwizacją.")
                              .arg(plik(sciezka), powod(b)),
                          Ikona::Krytyczna, Przyciski::OK, Tytul}};
    }
    if (!d) {
        return odlozony(sciezka, QStringLiteral("Dziennik przerwanej operacji %1 jest uszkodzony, więc program "
                                                "nie wie, co tamta operacja zmieniła - sprawdź ostatnio "
                                                "przeniesione paczki i plik historii.")
                                     .arg(plik(sciezka)));
    }
    // Its steps name files by their paths: one outside the folders the operation may touch is no step of
    // this program's, and nothing of such a journal is done.
    if (const QString poza = plikPozaFolderami(*d, folderDanych); !poza.isEmpty()) {
        return odlozony(sciezka,
                        QStringLiteral("Dziennik przerwanej operacji \"%1\" (%2) wskazuje plik %3 poza folderem "
                                       "danych i folderem Kolmar własnej firmy, więc program niczego według "
                                       "niego nie zmienił - sprawdź ostatnio przeniesione paczki, plik "
                                       "historii i faktury.")
                            .arg(d->nazwa, plik(sciezka), plik(poza)));
    }
    const FolderyRecovery foldery(d->folderKolmar.trimmed().isEmpty() ? QString() : d->folderKolmar);
    return Dokonczenie(folderDanych, sciezka, std::move(*d), cofanie).wykonaj();
}

namespace {
bool jestDziennik(const QString& folderDanych) {
    for (const QString& s : {SciezkaDziennika(folderDanych), SciezkaCofania(folderDanych)})
        if (QFileInfo(s).isFile() || QFileInfo(s).isSymLink()) return true;
    return false;
}

// The refusal of the lock, and what becomes of an interrupted operation meanwhile.
Komunikat odmowaBlokady(const BlokadaOperacji& blokada, const QString& folderDanych) {
    Komunikat k = blokada.komunikat();
    if (blokada.stan() == BlokadaOperacji::Stan::BrakPrawa && jestDziennik(folderDanych))
        k.tresc += QStringLiteral("\nPrzerwana operacja zostanie dokończona albo cofnięta przy następnym "
                                  "uruchomieniu w folderze, w którym program może zapisywać.");
    return k;
}

// Another copy holds the folder, or its lock file is a link someone put there: nothing may be done now.
// A folder the program cannot write at all needs no lock: nothing can change in it, and the operation's
// first write says why.
bool bezBlokady(const BlokadaOperacji& blokada) {
    return blokada.stan() == BlokadaOperacji::Stan::BrakPrawa && !QFileInfo(blokada.sciezka()).isSymLink();
}
} // namespace

bool DokonczPrzedOperacja(const QString& folderDanych) {
    BlokadaOperacji blokada(folderDanych);
    if (!blokada.zajmij() && !bezBlokady(blokada)) {
        if (!jestDziennik(folderDanych)) return true;
        MsgBox(odmowaBlokady(blokada, folderDanych));
        return false;
    }
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(folderDanych);
    if (w.komunikat) MsgBox(*w.komunikat);
    return w.stan != StanDokonczenia::Pozostala;
}

std::optional<BlokadaOperacji> ZacznijOperacje(const QString& folderDanych) {
    BlokadaOperacji blokada(folderDanych);
    if (!blokada.zajmij() && !bezBlokady(blokada)) {
        MsgBox(odmowaBlokady(blokada, folderDanych));
        return std::nullopt;
    }
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(folderDanych);
    if (w.komunikat) MsgBox(*w.komunikat);
    if (w.stan == StanDokonczenia::Pozostala) return std::nullopt;
    return blokada;
}

ZapisDziennika::ZapisDziennika(DziennikOperacji dziennik) : dziennik_(std::move(dziennik)) {
    ZapiszDziennik(dziennik_);
}

void ZapisDziennika::zrobiony(int krok) {
    try {
        OznaczKrokDziennika(dziennik_.folderDanych, krok);
    } catch (const BladPliku&) {
        // Without the mark the step is judged by its file.
    }
}

bool ZapisDziennika::zacznijCofanie() {
    try {
        ZacznijCofanie(dziennik_.folderDanych);
        cofanie_ = true;
        return true;
    } catch (const BladPliku&) {
        return false;
    }
}

void ZapisDziennika::zakoncz() {
    try {
        UsunDziennik(cofanie_ ? SciezkaCofania(dziennik_.folderDanych) : SciezkaDziennika(dziennik_.folderDanych));
    } catch (const BladPliku&) {
        return;
    }
    usunTymczasowe(dziennik_);
}
