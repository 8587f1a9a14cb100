#include "shared/DziennikOperacji.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QByteArray Naglowek = "TRAMEL DZIENNIK 2\r\n";
const QByteArray Koniec = "KONIEC\n";

void dodajTekst(QByteArray& b, const QByteArray& tekst) {
    b += QByteArray::number(tekst.size()) + '\n' + tekst + '\n';
}

// Reads the journal's bytes from the front; every read fails once anything is out of place.
class Czytnik {
  public:
    explicit Czytnik(const QByteArray& dane) : dane_(dane) {}
    bool dobry() const { return dobry_; }
    bool koniec() const { return poz_ == dane_.size(); }

    QByteArray linia() {
        const qsizetype nl = dobry_ ? dane_.indexOf('\n', poz_) : -1;
        if (nl < 0) return zle();
        QByteArray l = dane_.mid(poz_, nl - poz_);
        poz_ = nl + 1;
        return l;
    }
    bool stala(const QByteArray& tekst) {
        if (!dobry_ || !dane_.sliced(poz_).startsWith(tekst)) return zle(), false;
        poz_ += tekst.size();
        return true;
    }
    QList<qint64> liczby(int ile) {
        const QList<QByteArray> czesci = linia().split(' ');
        QList<qint64> wynik;
        if (czesci.size() != ile) return zle(), wynik;
        for (const QByteArray& c : czesci) {
            bool ok = false;
            wynik.append(c.toLongLong(&ok));
            if (!ok) return zle(), wynik;
        }
        return wynik;
    }
    QByteArray tekst() {
        bool ok = false;
        const qint64 dlugosc = linia().toLongLong(&ok);
        if (!dobry_ || !ok || dlugosc < 0 || dlugosc >= dane_.size() - poz_ || dane_[poz_ + dlugosc] != '\n')
            return zle();
        QByteArray t = dane_.mid(poz_, dlugosc);
        poz_ += dlugosc + 1;
        return t;
    }

  private:
    QByteArray zle() {
        dobry_ = false;
        return {};
    }
    const QByteArray& dane_;
    qsizetype poz_ = 0;
    bool dobry_ = true;
};
} // namespace

QString SciezkaDziennika(const QString& folderDanych) {
    return Sciezka(folderDanych, NazwaPlikuDziennika);
}

QString SciezkaCofania(const QString& folderDanych) {
    return Sciezka(folderDanych, NazwaPlikuCofania);
}

QByteArray ZlozDziennik(const DziennikOperacji& d) {
    QByteArray b = Naglowek;
    for (const QString& t : {d.nazwa, d.folderDanych, d.folderKolmar, d.folderFirmyKolmar})
        dodajTekst(b, t.toUtf8());
    b += QByteArray::number(d.kroki.size()) + '\n';
    for (const KrokOperacji& k : d.kroki) {
        b += QByteArray::number(int(k.rodzaj)) + ' ' + QByteArray::number(int(k.cofniecie)) + ' ' +
             QByteArray::number(k.dlugosc) + ' ' + QByteArray::number(k.od) + '\n';
        dodajTekst(b, k.sciezka.toUtf8());
        dodajTekst(b, k.tymczasowa.toUtf8());
        dodajTekst(b, k.dane);
        dodajTekst(b, k.stare);
        dodajTekst(b, k.skrot);
    }
    b += Koniec;
    for (int z : d.zrobione)
        b += "Z " + QByteArray::number(z) + '\n';
    return b;
}

std::optional<DziennikOperacji> RozbierzDziennik(const QByteArray& dane) {
    Czytnik c(dane);
    DziennikOperacji d;
    if (!c.stala(Naglowek)) return std::nullopt;
    for (QString* t : {&d.nazwa, &d.folderDanych, &d.folderKolmar, &d.folderFirmyKolmar})
        *t = QString::fromUtf8(c.tekst());
    const QList<qint64> ile = c.liczby(1);
    if (!c.dobry() || ile[0] < 0 || ile[0] > dane.size()) return std::nullopt;
    for (qint64 i = 0; i < ile[0] && c.dobry(); ++i) {
        const QList<qint64> n = c.liczby(4);
        if (!c.dobry() || n[0] < 0 || n[0] > int(RodzajKroku::Znacznik) || n[1] < 0 ||
            n[1] > int(Cofniecie::Przywroc) || n[2] < -1 || n[3] < 0)
            return std::nullopt;
        KrokOperacji k;
        k.rodzaj = RodzajKroku(n[0]);
        k.cofniecie = Cofniecie(n[1]);
        k.dlugosc = n[2];
        k.od = n[3];
        k.sciezka = QString::fromUtf8(c.tekst());
        k.tymczasowa = QString::fromUtf8(c.tekst());
        k.dane = c.tekst();
        k.stare = c.tekst();
        k.skrot = c.tekst();
        d.kroki.append(std::move(k));
    }
    if (!c.stala(Koniec)) return std::nullopt;
    // A mark cut short by a crash is no mark: its step is judged by its files.
    while (c.dobry() && !c.koniec()) {
        const QByteArray l = c.linia();
        if (!c.dobry()) break;
        bool ok = false;
        const int z = l.startsWith("Z ") ? l.mid(2).toInt(&ok) : -1;
        if (!ok || z < 0 || z >= d.kroki.size()) return std::nullopt;
        d.zrobione.append(z);
    }
    return d;
}

namespace {
KrokOperacji krokNowego(RodzajKroku rodzaj, const QString& sciezka, const QByteArray& dane,
                        const QString& tymczasowa) {
    KrokOperacji k;
    k.rodzaj = rodzaj;
    k.sciezka = sciezka;
    k.dane = dane;
    k.tymczasowa = tymczasowa;
    return k;
}

// The journal, its temporaries and its marks are the program's own files: one that is a symbolic link was
// put there by someone else, and nothing is written through it.
void bezDowiazania(const QString& sciezka) {
    if (!QFileInfo(sciezka).isSymLink()) return;
    throw BladPliku(NrBledu::BladDostepu, sciezka,
                    QStringLiteral("Plik %1 jest dowiązaniem symbolicznym - program nie zapisuje przez nie "
                                   "dziennika operacji ani jego plików.")
                        .arg(QDir::toNativeSeparators(sciezka)));
}
} // namespace

KrokOperacji KrokNowegoPliku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa) {
    return krokNowego(RodzajKroku::NowyPlik, sciezka, dane, tymczasowa);
}

KrokOperacji KrokPlikuDlaBanku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa) {
    return krokNowego(RodzajKroku::PlikBanku, sciezka, dane, tymczasowa);
}

KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie,
                             const std::optional<QByteArray>& obecne) {
    KrokOperacji k;
    k.sciezka = sciezka;
    k.dane = dane;
    k.cofniecie = cofniecie;
    if (obecne) {
        k.dlugosc = obecne->size();
        k.skrot = SkrotBajtow(*obecne);
        if (cofniecie == Cofniecie::Przywroc) k.stare = *obecne;
    }
    return k;
}

KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie) {
    return KrokZastapienia(sciezka, dane, cofniecie,
                           QFileInfo(sciezka).isFile() ? std::optional(CzytajPlik(sciezka)) : std::nullopt);
}

KrokOperacji KrokDopisania(const QString& sciezka, const PlanDopisania& plan) {
    KrokOperacji k;
    k.rodzaj = RodzajKroku::Dopisanie;
    k.sciezka = sciezka;
    k.dlugosc = plan.dlugosc;
    k.od = plan.od;
    k.dane = plan.dane;
    k.stare = plan.przed;
    k.skrot = plan.skrotOgona;
    return k;
}

PlanDopisania PlanKroku(const KrokOperacji& k) {
    return {k.dlugosc, k.od, k.dane, k.stare, k.skrot};
}

void ZapiszDziennik(const DziennikOperacji& dziennik) {
    QStringList tymczasowe;
    try {
        for (const KrokOperacji& k : dziennik.kroki) {
            if (k.rodzaj != RodzajKroku::NowyPlik && k.rodzaj != RodzajKroku::PlikBanku) continue;
            bezDowiazania(k.tymczasowa);
            // A copy an interrupted run left goes first; no journal names it any more.
            QFile::remove(k.tymczasowa);
            tymczasowe.append(k.tymczasowa);
            ZapiszBezpiecznie(k.tymczasowa, k.dane);
        }
        const QString sciezka = SciezkaDziennika(dziennik.folderDanych);
        bezDowiazania(sciezka);
        ZapiszBezpiecznie(sciezka, ZlozDziennik(dziennik));
    } catch (const BladPliku&) {
        for (const QString& t : std::as_const(tymczasowe))
            QFile::remove(t);
        throw;
    }
}

void OznaczKrokDziennika(const QString& folderDanych, int krok) {
    const QString sciezka = SciezkaDziennika(folderDanych);
    bezDowiazania(sciezka);
    const QByteArray znak = "Z " + QByteArray::number(krok) + '\n';
    DopiszDoPliku(sciezka, [&](const QByteArray& obecne) { return Dopisek{obecne.size(), znak}; });
}

void ZacznijCofanie(const QString& folderDanych) {
    const QString sciezka = SciezkaDziennika(folderDanych);
    bezDowiazania(sciezka);
    bezDowiazania(SciezkaCofania(folderDanych));
    PrzeniesBezZastepowania(sciezka, SciezkaCofania(folderDanych));
}

void UsunDziennik(const QString& sciezka) {
    UsunPlik(sciezka);
}
