#include "shared/DziennikOperacji.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QByteArray Naglowek = "TRAMEL DZIENNIK 1\r\n";
const QByteArray Koniec = "KONIEC\n";
// Enough of a file's end to find where an interrupted append left it: the tail an append may cut away
// (blank lines, a Ctrl-Z) is far shorter.
constexpr qint64 DlugoscKonca = 256;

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

QByteArray ZlozDziennik(const DziennikOperacji& d) {
    QByteArray b = Naglowek;
    dodajTekst(b, d.nazwa.toUtf8());
    b += QByteArray::number(d.kroki.size()) + '\n';
    for (const KrokOperacji& k : d.kroki) {
        b += QByteArray::number(int(k.rodzaj)) + ' ' + QByteArray::number(int(k.cofniecie)) + ' ' +
             QByteArray::number(k.dlugosc) + '\n';
        dodajTekst(b, k.sciezka.toUtf8());
        dodajTekst(b, k.tymczasowa.toUtf8());
        dodajTekst(b, k.dane);
        dodajTekst(b, k.stare);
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
    d.nazwa = QString::fromUtf8(c.tekst());
    const QList<qint64> ile = c.liczby(1);
    if (!c.dobry() || ile[0] < 0 || ile[0] > dane.size()) return std::nullopt;
    for (qint64 i = 0; i < ile[0] && c.dobry(); ++i) {
        const QList<qint64> n = c.liczby(3);
        if (!c.dobry() || n[0] < 0 || n[0] > int(RodzajKroku::Znacznik) || n[1] < 0 ||
            n[1] > int(Cofniecie::Przywroc) || n[2] < -1)
            return std::nullopt;
        KrokOperacji k;
        k.rodzaj = RodzajKroku(n[0]);
        k.cofniecie = Cofniecie(n[1]);
        k.dlugosc = n[2];
        k.sciezka = QString::fromUtf8(c.tekst());
        k.tymczasowa = QString::fromUtf8(c.tekst());
        k.dane = c.tekst();
        k.stare = c.tekst();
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

KrokOperacji KrokNowegoPliku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa) {
    KrokOperacji k;
    k.rodzaj = RodzajKroku::NowyPlik;
    k.sciezka = sciezka;
    k.dane = dane;
    k.tymczasowa = tymczasowa;
    return k;
}

KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie,
                             qint64 dlugosc, const QByteArray& stare) {
    KrokOperacji k;
    k.sciezka = sciezka;
    k.dane = dane;
    k.cofniecie = cofniecie;
    k.dlugosc = dlugosc;
    k.stare = stare;
    return k;
}

KrokOperacji KrokZnacznika(const QString& sciezka, const QString& znacznik) {
    KrokOperacji k;
    k.rodzaj = RodzajKroku::Znacznik;
    k.sciezka = sciezka;
    k.dane = znacznik.toUtf8();
    return k;
}

KrokOperacji KrokDopisania(const QString& sciezka, const QByteArray& dane) {
    KrokOperacji k;
    k.rodzaj = RodzajKroku::Dopisanie;
    k.sciezka = sciezka;
    k.dane = dane;
    QFile plik(sciezka);
    if (!QFileInfo(sciezka).isFile()) return k;
    if (!plik.open(QIODevice::ReadOnly)) throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    k.dlugosc = plik.size();
    if (!plik.seek(std::max<qint64>(0, k.dlugosc - DlugoscKonca)))
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    k.stare = plik.readAll();
    if (plik.error() != QFileDevice::NoError) throw BladPliku(NrBledu::BladDostepu, sciezka);
    return k;
}

void ZapiszDziennik(const QString& folderDanych, const DziennikOperacji& dziennik) {
    ZapiszBezpiecznie(SciezkaDziennika(folderDanych), ZlozDziennik(dziennik));
}

void OznaczKrokDziennika(const QString& folderDanych, int krok) {
    const QByteArray znak = "Z " + QByteArray::number(krok) + '\n';
    DopiszDoPliku(SciezkaDziennika(folderDanych), [&](const QByteArray& obecne) {
        return Dopisek{obecne.size(), znak};
    });
}

void UsunDziennik(const QString& folderDanych) {
    UsunPlik(SciezkaDziennika(folderDanych));
}
