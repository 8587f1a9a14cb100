#include "shared/PlikDanych.h"

#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/ZapisSekwencyjny.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#endif

#ifndef EDQUOT
#define EDQUOT ENOSPC // no disk quotas where the system has no such error
#endif

namespace {
AwariaDysku awariaDysku;

bool awaria(KrokZapisu krok, const QString& sciezka) {
    return awariaDysku && awariaDysku(krok, sciezka);
}

// The system's error code of the step that has just failed; Qt reports a full disk as a resource error.
int kodBledu(const QFileDevice& plik) {
    const int kod = errno;
    if (kod == ENOSPC || kod == EDQUOT || plik.error() == QFileDevice::ResourceError) return ENOSPC;
    return kod != 0 ? kod : EIO;
}

int numerBledu(int kod) {
    return kod == ENOSPC || kod == EDQUOT ? NrBledu::PelnyDysk : NrBledu::BladDostepu;
}

// Each step returns 0 or the system's error code.
int zapisz(QFileDevice& plik, const char* dane, qint64 dlugosc) {
    if (awaria(KrokZapisu::Zapis, plik.fileName())) {
        // A full disk takes what still fits before it refuses.
        plik.write(dane, dlugosc / 2);
        plik.flush();
        return ENOSPC;
    }
    errno = 0;
    if (plik.write(dane, dlugosc) != dlugosc || plik.error() != QFileDevice::NoError) return kodBledu(plik);
    return 0;
}

int synchronizuj(QFileDevice& plik) {
#ifdef Q_OS_UNIX
    if (::fsync(plik.handle()) != 0) return errno != 0 ? errno : EIO;
#else
    Q_UNUSED(plik);
#endif
    return 0;
}

// Everything written is on the disk, or the failure is known.
int oproznij(QFileDevice& plik) {
    if (awaria(KrokZapisu::Oproznienie, plik.fileName())) return ENOSPC;
    errno = 0;
    if (!plik.flush() || plik.error() != QFileDevice::NoError) return kodBledu(plik);
    return synchronizuj(plik);
}

// Cuts the file to `dlugosc` bytes and checks that it has that length now.
int obetnij(QFile& plik, qint64 dlugosc) {
    if (awaria(KrokZapisu::Obciecie, plik.fileName())) return ENOSPC;
    errno = 0;
    if (!plik.resize(dlugosc)) return kodBledu(plik);
    if (QFileInfo(plik.fileName()).size() != dlugosc) return EIO;
    return synchronizuj(plik);
}

// A rename is durable only once the folder's entry is on the disk. The new file is in place already, so a
// folder that cannot be synced changes nothing the user could act on.
void synchronizujFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

// The writer of a rewrite writes through this device, so that every write is checked as it is made and
// nothing more is written after the first failure.
class ZapisSprawdzany : public QIODevice {
  public:
    explicit ZapisSprawdzany(QFileDevice& cel) : cel_(cel) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int kod() const { return kod_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dane, qint64 dlugosc) override {
        if (kod_ == 0) kod_ = zapisz(cel_, dane, dlugosc);
        return kod_ == 0 ? dlugosc : -1;
    }

  private:
    QFileDevice& cel_;
    int kod_ = 0;
};

QString OpisNiepelnegoRekordu(const QString& sciezka) {
    return QStringLiteral("Plik %1 może zawierać niepełny rekord: dopisanie nie powiodło się, a pliku nie "
                          "udało się przywrócić do poprzedniej długości.")
        .arg(QDir::toNativeSeparators(sciezka));
}
} // namespace

AwariaDysku UstawAwarieDysku(AwariaDysku awaria) {
    std::swap(awariaDysku, awaria);
    return awaria;
}

int NumerBleduOtwarcia(const QString& sciezka) {
    const QFileInfo info(sciezka);
    if (!info.absoluteDir().exists()) return NrBledu::BrakSciezki;
    if (!info.exists()) return NrBledu::BrakPliku;
    return NrBledu::BladDostepu;
}

namespace {
[[noreturn]] void bladZaDuzego(const QString& sciezka, qint64 rozmiar) {
    throw BladPliku(NrBledu::ZaDuzyPlik, sciezka,
                    QStringLiteral("Plik %1 jest za duży do odczytania: ma %2 bajtów, a program czyta "
                                   "pliki do %3 bajtów.")
                        .arg(QDir::toNativeSeparators(sciezka))
                        .arg(rozmiar)
                        .arg(NajwiekszyPlikDanych));
}
} // namespace

namespace {
// The file's bytes from `od` to `dlugosc`, in one unbuffered read into a buffer sized once.
QByteArray czytajOd(QFile& plik, qint64 od, qint64 dlugosc, const QString& sciezka) {
    QByteArray dane(dlugosc - od, Qt::Uninitialized);
    if (!plik.seek(od)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    qint64 przeczytane = 0;
    while (przeczytane < dane.size()) {
        const qint64 r = plik.read(dane.data() + przeczytane, dane.size() - przeczytane);
        if (r < 0) throw BladPliku(NrBledu::BladDostepu, sciezka);
        if (r == 0) break;
        przeczytane += r;
    }
    dane.truncate(przeczytane);
    return dane;
}
} // namespace

#ifdef Q_OS_UNIX
// A list opens a thousand invoices at once: each is read with an open, a stat, its reads and a close, and
// nothing more.
QByteArray CzytajPlik(const QString& sciezka) {
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    const struct Zamknij {
        int fd;
        ~Zamknij() { ::close(fd); }
    } zamknij{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw BladPliku(NrBledu::BladDostepu, sciezka);
    if (S_ISDIR(st.st_mode)) throw BladPliku(NrBledu::BrakPliku, sciezka);
    if (st.st_size > NajwiekszyPlikDanych) bladZaDuzego(sciezka, st.st_size);
    // One read into a buffer sized once from the file's length; a file that grows meanwhile is read on to
    // its end, one that shrinks is cut to what was read.
    QByteArray dane(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype przeczytane = 0;
    char proba[4096];
    for (;;) {
        const bool pelny = przeczytane == dane.size();
        ssize_t r;
        do {
            r = pelny ? ::read(fd, proba, sizeof proba)
                      : ::read(fd, dane.data() + przeczytane, size_t(dane.size() - przeczytane));
        } while (r < 0 && errno == EINTR);
        if (r < 0) throw BladPliku(NrBledu::BladDostepu, sciezka);
        if (r == 0) break;
        if (pelny) {
            if (dane.size() + r > NajwiekszyPlikDanych) throw BladPliku(NrBledu::ZaDuzyPlik, sciezka);
            dane.append(proba, r);
        }
        przeczytane += r;
    }
    dane.truncate(przeczytane);
    return dane;
}
#else
QByteArray CzytajPlik(const QString& sciezka) {
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw BladPliku(QFileInfo(sciezka).isDir() ? NrBledu::BrakPliku : NumerBleduOtwarcia(sciezka),
                        sciezka);
    }
    if (plik.size() > NajwiekszyPlikDanych) bladZaDuzego(sciezka, plik.size());
    return czytajOd(plik, 0, plik.size(), sciezka);
}
#endif

void ZapiszBezpiecznie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz) {
    SprawdzCelZapisu(sciezka);
    const QFileInfo info(sciezka);
    if (!info.absoluteDir().exists()) throw BladPliku(NrBledu::BrakSciezki, sciezka);
    QSaveFile plik(sciezka);
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly)) throw BladPliku(numerBledu(kodBledu(plik)), sciezka);
    ZapisSprawdzany zapis(plik);
    bool napisany = false;
    try {
        napisany = pisz(zapis);
    } catch (...) {
        plik.cancelWriting();
        throw;
    }
    // A write call only fills Qt's buffer: a full disk shows at the flush, and commit() would still put an
    // empty or partial copy in place of the file. Nothing is committed before all of it is on the disk.
    int kod = zapis.kod();
    if (kod == 0 && !napisany) kod = EACCES;
    if (kod == 0) kod = oproznij(plik);
    if (kod != 0) {
        plik.cancelWriting(); // the copy goes with the object
        throw BladPliku(numerBledu(kod), sciezka);
    }
    if (awaria(KrokZapisu::Zatwierdzenie, sciezka)) {
        plik.cancelWriting();
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    }
    errno = 0;
    if (!plik.commit()) throw BladPliku(numerBledu(kodBledu(plik)), sciezka);
    synchronizujFolder(info.absolutePath());
}

void ZapiszBezpiecznie(const QString& sciezka, const QByteArray& dane) {
    ZapiszBezpiecznie(sciezka, [&](QIODevice& plik) { return plik.write(dane) == dane.size(); });
}

namespace {
[[noreturn]] void bladZmienionego(const QString& sciezka) {
    throw BladPliku(NrBledu::BladDostepu, sciezka,
                    QStringLiteral("Plik %1 zmienił się, odkąd operacja go sprawdziła - nic do niego nie "
                                   "dopisano.")
                        .arg(QDir::toNativeSeparators(sciezka)));
}
} // namespace

QByteArray SkrotBajtow(QByteArrayView dane) {
    return QCryptographicHash::hash(dane, QCryptographicHash::Sha256);
}

namespace {
// SumaBajtow taken piece by piece.
class Suma {
  public:
    void dodaj(QByteArrayView b) {
        crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(b.data()), z_size_t(b.size()));
    }
    QByteArray wynik() const { return QByteArray::number(qulonglong(crc_), 16).rightJustified(8, '0'); }

  private:
    uLong crc_ = crc32_z(0, nullptr, 0);
};
} // namespace

QByteArray SumaBajtow(QByteArrayView dane) {
    Suma s;
    s.dodaj(dane);
    return s.wynik();
}

namespace {
// The bytes before the append's start tell the file again; the tail cut away is kept to be put back.
// `koniec` is the file's bytes from `poczatek` on, `poczatek` at most DlugoscKontekstuDopisania before
// `plan.od`.
void zapamietajOkolice(PlanDopisania& plan, QByteArrayView koniec, qint64 poczatek) {
    plan.przed = koniec.first(plan.od - poczatek).toByteArray();
    plan.ogon = koniec.sliced(plan.od - poczatek).toByteArray();
}

qint64 poczatekOkolicy(qint64 od) {
    return std::max<qint64>(0, od - DlugoscKontekstuDopisania);
}
} // namespace

PlanDopisania PlanujDopisanie(const QString& sciezka,
                              const std::function<Dopisek(const QByteArray& obecne)>& przygotuj) {
    if (QFileInfo(sciezka).isDir()) throw BladPliku(NrBledu::BladDostepu, sciezka);
    PlanDopisania plan;
    if (!QFileInfo::exists(sciezka)) {
        plan.dane = przygotuj({}).dane;
        return plan;
    }
    const QByteArray obecne = CzytajPlik(sciezka);
    Dopisek dopisek = przygotuj(obecne);
    plan.dlugosc = obecne.size();
    plan.od = qBound<qint64>(0, dopisek.zostaje, plan.dlugosc);
    plan.dane = std::move(dopisek.dane);
    const qint64 poczatek = poczatekOkolicy(plan.od);
    zapamietajOkolice(plan, QByteArrayView(obecne).sliced(poczatek), poczatek);
    plan.sumaPoczatku = SumaBajtow(QByteArrayView(obecne).first(plan.od));
    return plan;
}

qint64 CzytajKawalkami(const QString& sciezka, const ObslugaKawalka& kawalek, qsizetype rozmiar) {
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw BladPliku(QFileInfo(sciezka).isDir() ? NrBledu::BrakPliku : NumerBleduOtwarcia(sciezka),
                        sciezka);
    }
    QByteArray bufor(std::max<qsizetype>(1, rozmiar), Qt::Uninitialized);
    qsizetype wBuforze = 0; // the file's bytes from `od` on
    qint64 od = 0;
    for (;;) {
        if (wBuforze == bufor.size()) bufor.resize(bufor.size() * 2);
        const qint64 r = plik.read(bufor.data() + wBuforze, bufor.size() - wBuforze);
        if (r < 0) throw BladPliku(NrBledu::BladDostepu, sciezka);
        if (od + wBuforze + r > NajwiekszyPlikDanych) bladZaDuzego(sciezka, od + wBuforze + r);
        if (r == 0) {
            kawalek(QByteArrayView(bufor.constData(), wBuforze), od, true);
            return od + wBuforze;
        }
        wBuforze += qsizetype(r);
        // Whole lines; a Ctrl-Z with only blanks after it so far ends this piece's text, not the file's.
        const QByteArrayView bajty(bufor.constData(), wBuforze);
        qsizetype ciecie = bajty.lastIndexOf('\n') + 1;
        for (qsizetype tekst; ciecie > 0 && (tekst = KoniecTekstuPliku(bajty.first(ciecie))) < ciecie;)
            ciecie = bajty.first(tekst).lastIndexOf('\n') + 1;
        if (ciecie == 0) continue;
        const qsizetype zuzyte = qBound<qsizetype>(0, kawalek(bajty.first(ciecie), od, false), ciecie);
        std::memmove(bufor.data(), bufor.constData() + zuzyte, size_t(wBuforze - zuzyte));
        wBuforze -= zuzyte;
        od += zuzyte;
    }
}

PlanDopisania PlanujDopisanieZaKawalkami(const QString& sciezka, const ObslugaKawalka& kawalek,
                                         const std::function<QByteArray(qint64 zostaje, char ostatni)>& dane,
                                         qsizetype rozmiar) {
    if (QFileInfo(sciezka).isDir()) throw BladPliku(NrBledu::BladDostepu, sciezka);
    PlanDopisania plan;
    if (!QFileInfo::exists(sciezka)) {
        plan.dane = dane(0, '\n');
        return plan;
    }
    qint64 zostaje = 0;
    Suma suma; // of the bytes the walk is done with
    const qint64 dlugosc = CzytajKawalkami(
        sciezka,
        [&](QByteArrayView k, qint64 od, bool ostatni) {
            const qsizetype zuzyte = qBound<qsizetype>(0, kawalek(k, od, ostatni), k.size());
            suma.dodaj(k.first(zuzyte));
            zostaje = od + zuzyte;
            return zuzyte;
        },
        rozmiar);
    // The bytes around the append's start are read again: the file must still be the one walked, since
    // entries appended meanwhile would be cut away.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    if (plik.size() != dlugosc) bladZmienionego(sciezka);
    const qint64 poczatek = poczatekOkolicy(zostaje);
    const QByteArray koniec = czytajOd(plik, poczatek, dlugosc, sciezka);
    if (koniec.size() != dlugosc - poczatek) bladZmienionego(sciezka);
    plan.dlugosc = dlugosc;
    plan.od = zostaje;
    plan.sumaPoczatku = suma.wynik();
    zapamietajOkolice(plan, koniec, poczatek);
    plan.dane = dane(zostaje, plan.przed.isEmpty() ? '\n' : plan.przed.back());
    return plan;
}

qint64 DopiszWedlugPlanu(const QString& sciezka, const PlanDopisania& plan) {
    SprawdzCelZapisu(sciezka);
    const QFileInfo info(sciezka);
    if (info.isDir()) throw BladPliku(NrBledu::BladDostepu, sciezka);
    if (plan.dlugosc < 0) {
        if (info.exists()) bladZmienionego(sciezka);
        ZapiszBezpiecznie(sciezka, plan.dane);
        return -1;
    }
    // Unbuffered: a failed write must leave nothing in Qt's buffer that a later flush or the cut-back
    // could still put down.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    const qint64 dlugosc = plik.size();
    if (dlugosc != plan.dlugosc || plan.od > dlugosc || plan.przed.size() > plan.od) bladZmienionego(sciezka);
    const qint64 poczatek = plan.od - plan.przed.size();
    const QByteArray koniec = czytajOd(plik, poczatek, dlugosc, sciezka);
    if (koniec.size() != dlugosc - poczatek || !koniec.startsWith(plan.przed) ||
        QByteArrayView(koniec).sliced(plan.przed.size()) != plan.ogon)
        bladZmienionego(sciezka);

    const qint64 bylo = plan.od;
    if (bylo < dlugosc) {
        if (const int kod = obetnij(plik, bylo)) throw BladPliku(numerBledu(kod), sciezka);
    }
    int kod = plik.seek(bylo) ? 0 : kodBledu(plik);
    if (kod == 0) kod = zapisz(plik, plan.dane.constData(), plan.dane.size());
    if (kod == 0) kod = oproznij(plik);
    if (kod == 0) return bylo;
    if (obetnij(plik, bylo) != 0) throw BladPliku(numerBledu(kod), sciezka, OpisNiepelnegoRekordu(sciezka));
    throw BladPliku(numerBledu(kod), sciezka);
}

namespace {
// The state of an append from the file's bytes after its context: `reszta` from the append's start on,
// `dlugosc` the file's length.
StanZmiany stanZaKontekstem(QByteArrayView reszta, qint64 dlugosc, const PlanDopisania& plan) {
    if (dlugosc == plan.dlugosc && reszta == plan.ogon) return StanZmiany::Przed;
    const QByteArrayView dane(plan.dane);
    if (reszta == dane) return StanZmiany::Zrobiony;
    // Cut short on the way there, or on the way back: the tail partly put back.
    if ((reszta.size() < dane.size() && dane.startsWith(reszta)) ||
        (reszta.size() < plan.ogon.size() && QByteArrayView(plan.ogon).startsWith(reszta)))
        return StanZmiany::Czesciowy;
    return reszta.startsWith(dane) ? StanZmiany::Dalej : StanZmiany::Inny;
}
} // namespace

StanZmiany StanDopisania(const std::optional<QByteArray>& obecne, const PlanDopisania& plan) {
    if (plan.dlugosc < 0) {
        if (!obecne) return StanZmiany::Przed;
        if (*obecne == plan.dane) return StanZmiany::Zrobiony;
        return obecne->startsWith(plan.dane) ? StanZmiany::Dalej : StanZmiany::Inny;
    }
    if (!obecne) return StanZmiany::Inny;
    const QByteArrayView b(*obecne);
    const qint64 poczatek = plan.od - plan.przed.size();
    if (poczatek < 0 || b.size() < plan.od || b.sliced(poczatek, plan.przed.size()) != plan.przed)
        return StanZmiany::Inny;
    if (!plan.sumaPoczatku.isEmpty() && SumaBajtow(b.first(plan.od)) != plan.sumaPoczatku)
        return StanZmiany::Inny;
    return stanZaKontekstem(b.sliced(plan.od), b.size(), plan);
}

namespace {
// Whether the file's first `dlugosc` bytes, read in pieces, have the checksum `oczekiwana`.
bool poczatekMaSume(QFile& plik, qint64 dlugosc, const QByteArray& oczekiwana, const QString& sciezka) {
    Suma suma;
    QByteArray bufor(DlugoscKawalka, Qt::Uninitialized);
    if (!plik.seek(0)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    for (qint64 zostalo = dlugosc; zostalo > 0;) {
        const qint64 r = plik.read(bufor.data(), std::min<qint64>(zostalo, bufor.size()));
        if (r < 0) throw BladPliku(NrBledu::BladDostepu, sciezka);
        if (r == 0) return false;
        suma.dodaj(QByteArrayView(bufor.constData(), r));
        zostalo -= r;
    }
    return suma.wynik() == oczekiwana;
}
} // namespace

StanZmiany StanDopisaniaPliku(const QString& sciezka, const PlanDopisania& plan, bool calyPoczatek) {
    const QFileInfo info(sciezka);
    if (!info.exists() && !info.isSymLink()) return StanDopisania(std::nullopt, plan);
    if (plan.dlugosc < 0) return StanDopisania(CzytajPlik(sciezka), plan);
    QFile plik(sciezka);
    if (info.isDir() || !plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    const qint64 dlugosc = plik.size();
    const qint64 poczatek = plan.od - plan.przed.size();
    if (poczatek < 0 || dlugosc < plan.od) return StanZmiany::Inny;
    const QByteArray koniec = czytajOd(plik, poczatek, dlugosc, sciezka);
    if (koniec.size() != dlugosc - poczatek || !koniec.startsWith(plan.przed)) return StanZmiany::Inny;
    if (calyPoczatek && !plan.sumaPoczatku.isEmpty() &&
        !poczatekMaSume(plik, plan.od, plan.sumaPoczatku, sciezka))
        return StanZmiany::Inny;
    return stanZaKontekstem(QByteArrayView(koniec).sliced(plan.przed.size()), dlugosc, plan);
}

void CofnijDopisanie(const QString& sciezka, const PlanDopisania& plan) {
    if (plan.dlugosc < 0) return UsunPlik(sciezka);
    ObetnijPlik(sciezka, plan.od);
    if (plan.ogon.isEmpty()) return;
    SprawdzCelZapisu(sciezka);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    int kod = plik.seek(plan.od) ? 0 : kodBledu(plik);
    if (kod == 0) kod = zapisz(plik, plan.ogon.constData(), plan.ogon.size());
    if (kod == 0) kod = oproznij(plik);
    if (kod != 0) throw BladPliku(numerBledu(kod), sciezka);
}

qint64 DopiszDoPliku(const QString& sciezka,
                     const std::function<Dopisek(const QByteArray& obecne)>& przygotuj) {
    SprawdzCelZapisu(sciezka);
    return DopiszWedlugPlanu(sciezka, PlanujDopisanie(sciezka, przygotuj));
}

qint64 DopiszDoPliku(const QString& sciezka, const QByteArray& dane) {
    return DopiszDoPliku(sciezka, [&](const QByteArray& obecne) { return Dopisek{obecne.size(), dane}; });
}

void UsunPlik(const QString& sciezka) {
    SprawdzMiejscePliku(sciezka);
    if (awaria(KrokZapisu::Usuniecie, sciezka)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    if (!QFile::remove(sciezka) && QFileInfo::exists(sciezka)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    synchronizujFolder(QFileInfo(sciezka).absolutePath());
}

void ObetnijPlik(const QString& sciezka, qint64 dlugosc) {
    if (dlugosc < 0) return UsunPlik(sciezka);
    SprawdzCelZapisu(sciezka);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw BladPliku(NumerBleduOtwarcia(sciezka), sciezka);
    if (plik.size() < dlugosc) throw BladPliku(NrBledu::KoniecPliku, sciezka);
    if (plik.size() == dlugosc) return;
    if (const int kod = obetnij(plik, dlugosc)) throw BladPliku(numerBledu(kod), sciezka);
}

void UtworzFolder(const QString& sciezka) {
    const QFileInfo folder(sciezka);
    if (folder.isDir()) return;
    if (!folder.dir().exists()) throw BladPliku(NrBledu::BrakSciezki, sciezka);
    // A new folder is a name in its parent, as a rename's is: the parent must not lead out.
    SprawdzMiejscePliku(sciezka);
    if (!folder.dir().mkdir(folder.fileName())) {
        throw BladPliku(
            NrBledu::BladDostepu, sciezka,
            QStringLiteral("Nie udało się utworzyć folderu %1.").arg(QDir::toNativeSeparators(sciezka)));
    }
}

namespace {
void zglosBladPrzeniesienia(int kod, const QString& z, const QString& na) {
    if (kod == EEXIST) throw BladPliku(NrBledu::PlikJuzIstnieje, na);
    if (kod == ENOENT) {
        if (!QFileInfo(z).absoluteDir().exists()) throw BladPliku(NrBledu::BrakSciezki, z);
        if (!QFileInfo::exists(z)) throw BladPliku(NrBledu::BrakPliku, z);
        throw BladPliku(NrBledu::BrakSciezki, na);
    }
    throw BladPliku(numerBledu(kod), na);
}

// A rename follows the links of both names' folders: neither may lead out of the given folders.
void sprawdzPrzeniesienie(const QString& z, const QString& na) {
    SprawdzMiejscePliku(z);
    SprawdzMiejscePliku(na);
}

void przeniesPrzezDowiazanie(const QString& z, const QString& na) {
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) != 0)
        zglosBladPrzeniesienia(errno != 0 ? errno : EIO, z, na);
    // The file has its name now; a first name that stays is only an extra entry.
    ::unlink(QFile::encodeName(z).constData());
    synchronizujFolder(QFileInfo(na).absolutePath());
#else
    PrzeniesBezZastepowania(z, na);
#endif
}
} // namespace

void PrzeniesPrzezDowiazanie(const QString& z, const QString& na) {
    sprawdzPrzeniesienie(z, na);
    przeniesPrzezDowiazanie(z, na);
}

void ZastapPlikiem(const QString& z, const QString& na) {
    sprawdzPrzeniesienie(z, na);
    if (awaria(KrokZapisu::Przeniesienie, na)) zglosBladPrzeniesienia(EACCES, z, na);
    errno = 0;
    if (std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) != 0)
        zglosBladPrzeniesienia(errno != 0 ? errno : EIO, z, na);
    synchronizujFolder(QFileInfo(na).absolutePath());
}

void PrzeniesBezZastepowania(const QString& z, const QString& na) {
    sprawdzPrzeniesienie(z, na);
    const QFileInfo cel(na);
    if (awaria(KrokZapisu::Przeniesienie, na)) zglosBladPrzeniesienia(EACCES, z, na);
    int kod = 0;
#ifdef Q_OS_LINUX
    errno = 0;
    if (::renameat2(AT_FDCWD, QFile::encodeName(z).constData(), AT_FDCWD, QFile::encodeName(na).constData(),
                    RENAME_NOREPLACE) != 0) {
        kod = errno != 0 ? errno : EIO;
        // A file system without the flag: a second name is made only where none exists, then the first goes.
        if (kod == EINVAL || kod == ENOSYS || kod == EOPNOTSUPP) return przeniesPrzezDowiazanie(z, na);
    }
#else
    if (cel.exists())
        kod = EEXIST;
    else if (!QFile::rename(z, na))
        kod = QFileInfo::exists(z) ? EACCES : ENOENT;
#endif
    if (kod != 0) zglosBladPrzeniesienia(kod, z, na);
    synchronizujFolder(cel.absolutePath());
}
