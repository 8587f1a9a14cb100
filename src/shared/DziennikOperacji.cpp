/*
 * Turns a DziennikOperacji into bytes and back: a body of counts and length-prefixed texts, then a
 * hash line over that body, then an optional ready mark. RozbierzDziennik accepts the bytes only
 * when the hash matches and every byte of the body is read. ZapiszDziennik always writes the
 * journal unready. OznaczDziennikGotowy appends the mark and CofnijGotowosc cuts it off again, so
 * readiness changes without rewriting the body. Each of these three refuses a journal path that is
 * a symbolic link.
 */
#include "shared/DziennikOperacji.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QByteArray Naglowek = "TRAMEL DZIENNIK 3\r\n";
const QByteArray Skrot = "SKROT ";
const QByteArray Gotowy = "GOTOWY\n";

void dodajTekst(QByteArray& b, const QByteArray& tekst) {
    // A text is its byte length, a newline, the bytes and a closing newline, so it may hold
    // newlines itself: "ab\nc" is written as "4\nab\nc\n".
    b += QByteArray::number(tekst.size()) + '\n' + tekst + '\n';
}

void dodajLiczby(QByteArray& b, std::initializer_list<qint64> liczby) {
    QByteArray linia;
    for (qint64 l : liczby)
        linia += (linia.isEmpty() ? "" : " ") + QByteArray::number(l);
    b += linia + '\n';
}

// Reads the journal's body from the front; every read fails once anything is out of place.
class Czytnik {
  public:
    explicit Czytnik(QByteArrayView dane) : dane_(dane) {}
    bool dobry() const { return dobry_; }
    bool koniec() const { return poz_ == dane_.size(); }

    bool stala(QByteArrayView tekst) {
        // zle() marks the reader failed, and each later read then fails too, so a caller may run a
        // series of reads and check dobry() once at the end.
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
        // The length must leave room for the closing newline: with 5 bytes left, a length of 4
        // passes only when the fifth byte is '\n', and a length of 5 or more fails.
        if (!dobry_ || !ok || dlugosc < 0 || dlugosc >= dane_.size() - poz_ || dane_[poz_ + dlugosc] != '\n')
            return zle();
        QByteArray t = dane_.sliced(poz_, dlugosc).toByteArray();
        poz_ += dlugosc + 1;
        return t;
    }

  private:
    QByteArray linia() {
        // The line is returned without its newline; when no newline is left, the reader fails.
        const qsizetype nl = dobry_ ? dane_.sliced(poz_).indexOf('\n') : -1;
        if (nl < 0) return zle();
        QByteArray l = dane_.sliced(poz_, nl).toByteArray();
        poz_ += nl + 1;
        return l;
    }
    QByteArray zle() {
        dobry_ = false;
        return {};
    }
    QByteArrayView dane_;
    qsizetype poz_ = 0;
    bool dobry_ = true;
};

void dodajStan(QByteArray& b, const StanPliku& s) {
    // A file state is a presence flag (0 or 1) and a length on one line, then its hash as a text;
    // czytajStan reads it back in the same order.
    dodajLiczby(b, {s.jest ? 1 : 0, s.dlugosc});
    dodajTekst(b, s.skrot);
}

StanPliku czytajStan(Czytnik& c) {
    StanPliku s;
    const QList<qint64> n = c.liczby(2);
    if (!c.dobry() || n[0] < 0 || n[0] > 1 || n[1] < 0) return s;
    s.jest = n[0] == 1;
    s.dlugosc = n[1];
    s.skrot = c.tekst();
    return s;
}

QByteArray cialo(const DziennikOperacji& d) {
    QByteArray b = Naglowek;
    for (const QString& t : {d.nazwa, d.folderDanych, d.folderKolmar, d.folderFirmyKolmar})
        dodajTekst(b, t.toUtf8());
    b += QByteArray::number(d.zmiany.size()) + '\n';
    for (const ZmianaPliku& z : d.zmiany) {
        const PlanDopisania& p = z.dopisanie;
        // The kind, the append length and its offset go on one line; RozbierzDziennik accepts a
        // kind up to NowyPlik, a length from -1 and an offset from 0.
        dodajLiczby(b, {int(z.rodzaj), p.dlugosc, p.od});
        dodajTekst(b, z.sciezka.toUtf8());
        dodajTekst(b, z.tymczasowa.toUtf8());
        dodajStan(b, z.przed);
        dodajStan(b, z.po);
        dodajTekst(b, z.stare);
        dodajTekst(b, p.dane);
        dodajTekst(b, p.przed);
        dodajTekst(b, p.ogon);
        dodajTekst(b, p.sumaPoczatku);
    }
    return b;
}

QByteArray skrotCiala(QByteArrayView cialo) {
    return Skrot + SkrotBajtow(cialo).toHex() + '\n';
}

QString plik(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

// The journal is the program's own file: one that is a symbolic link was put there by someone else, and
// nothing is written through it.
void bezDowiazania(const QString& sciezka) {
    if (!QFileInfo(sciezka).isSymLink()) return;
    throw BladPliku(NrBledu::BladDostepu, sciezka,
                    QStringLiteral("Plik %1 jest dowiązaniem symbolicznym - program nie zapisuje przez nie "
                                   "dziennika operacji.")
                        .arg(plik(sciezka)));
}
} // namespace

StanPliku StanBajtow(const std::optional<QByteArray>& bajty) {
    if (!bajty) return {};
    // No bytes means a file that is absent: the default state. Otherwise the state holds the byte
    // count and SkrotBajtow of the bytes.
    return {true, bajty->size(), SkrotBajtow(*bajty)};
}

QString SciezkaDziennika(const QString& folderDanych) {
    return Sciezka(folderDanych, NazwaPlikuDziennika);
}

QByteArray ZlozDziennik(const DziennikOperacji& d) {
    QByteArray b = cialo(d);
    b += skrotCiala(b);
    if (d.gotowy) b += Gotowy;
    return b;
}

std::optional<DziennikOperacji> RozbierzDziennik(const QByteArray& dane) {
    // The hash first: nothing of a journal whose bytes changed on the disk is read at all.
    const qsizetype koniecCiala = dane.lastIndexOf("\n" + Skrot) + 1;
    if (koniecCiala <= 0) return std::nullopt;
    const QByteArrayView b(dane);
    const QByteArray skrot = skrotCiala(b.first(koniecCiala));
    const QByteArrayView reszta = b.sliced(koniecCiala);
    // The hash is computed again over the body and must match the stored line exactly, newline
    // included.
    if (!reszta.startsWith(skrot)) return std::nullopt;
    const QByteArrayView znak = reszta.sliced(skrot.size());
    // The mark is appended in one write of a few bytes: cut short by a power cut, it is no mark.
    if (!znak.isEmpty() && !QByteArrayView(Gotowy).startsWith(znak)) return std::nullopt;

    Czytnik c(b.first(koniecCiala));
    DziennikOperacji d;
    d.gotowy = znak == QByteArrayView(Gotowy);
    if (!c.stala(Naglowek)) return std::nullopt;
    for (QString* t : {&d.nazwa, &d.folderDanych, &d.folderKolmar, &d.folderFirmyKolmar})
        *t = QString::fromUtf8(c.tekst());
    const QList<qint64> ile = c.liczby(1);
    // A journal holds at least one change. The count may not exceed the file's byte count, which
    // bounds the loop because each change takes several bytes.
    if (!c.dobry() || ile[0] < 1 || ile[0] > dane.size()) return std::nullopt;
    for (qint64 i = 0; i < ile[0] && c.dobry(); ++i) {
        const QList<qint64> n = c.liczby(3);
        if (!c.dobry() || n[0] < 0 || n[0] > int(RodzajZmiany::NowyPlik) || n[1] < -1 || n[2] < 0)
            return std::nullopt;
        ZmianaPliku z;
        z.rodzaj = RodzajZmiany(n[0]);
        z.dopisanie.dlugosc = n[1];
        z.dopisanie.od = n[2];
        z.sciezka = QString::fromUtf8(c.tekst());
        z.tymczasowa = QString::fromUtf8(c.tekst());
        z.przed = czytajStan(c);
        z.po = czytajStan(c);
        z.stare = c.tekst();
        z.dopisanie.dane = c.tekst();
        z.dopisanie.przed = c.tekst();
        z.dopisanie.ogon = c.tekst();
        z.dopisanie.sumaPoczatku = c.tekst();
        d.zmiany.append(std::move(z));
    }
    // Leftover bytes after the last change reject the journal just as a failed read does.
    if (!c.dobry() || !c.koniec()) return std::nullopt;
    return d;
}

void ZapiszDziennik(const DziennikOperacji& dziennik) {
    const QString sciezka = SciezkaDziennika(dziennik.folderDanych);
    bezDowiazania(sciezka);
    DziennikOperacji niegotowy = dziennik;
    // Saving always drops the mark, so a journal becomes ready only through OznaczDziennikGotowy.
    niegotowy.gotowy = false;
    ZapiszBezpiecznie(sciezka, ZlozDziennik(niegotowy));
}

void OznaczDziennikGotowy(const QString& folderDanych) {
    const QString sciezka = SciezkaDziennika(folderDanych);
    bezDowiazania(sciezka);
    DopiszDoPliku(sciezka, Gotowy);
}

void CofnijGotowosc(const QString& folderDanych) {
    const QString sciezka = SciezkaDziennika(folderDanych);
    bezDowiazania(sciezka);
    const QByteArray dane = CzytajPlik(sciezka);
    // Without the mark at the end there is nothing to remove. Otherwise the file is cut back to
    // the body and its hash line.
    if (!dane.endsWith(Gotowy)) return;
    ObetnijPlik(sciezka, dane.size() - Gotowy.size());
}

void UsunDziennik(const QString& folderDanych) {
    UsunPlik(SciezkaDziennika(folderDanych));
}
