#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// Whole-file reads, atomic rewrites and appends. Failures throw BladPliku with the number the windows test:
// 53 file not found, 76 path not found, 75 no access, 61 disk full, 7 a file too large to read.

// The largest file the readers take: an item keeps its place in its file as a 32-bit offset.
inline constexpr qint64 NajwiekszyPlikDanych = 0x7fffffff;

QByteArray CzytajPlik(const QString& sciezka);

// Writes the complete new file beside the old one and puts it in place in one step; on any failure the old
// file stays exactly as it was and no copy is left beside it. Every write, the final flush and the file's
// error state are checked before the replacement, and the folder is synced after it, so that a power cut
// leaves either the old file or the new one.
void ZapiszBezpiecznie(const QString& sciezka, const QByteArray& dane);
// The same, with the content streamed by `pisz`; returning false abandons the rewrite (error 75).
void ZapiszBezpiecznie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz);

// What an append does to a file: it is cut back to its first `zostaje` bytes (what follows them belongs to
// no record), then `dane` are written at its end.
struct Dopisek {
    qsizetype zostaje = 0;
    QByteArray dane;
};
// Appends what `przygotuj` makes of the file's present bytes, read whole once; `przygotuj` may refuse by
// throwing. A missing file is created whole or not at all. Otherwise the append lands whole, or after a
// failure the file is cut back to the length it had before the write and checked; when even that fails,
// the error says that the file may hold a partial record. Bytes cut away before the write do not come back.
// Returns where the appended bytes start: the length to cut back to when the append must be taken back
// (-1 for a file the append created).
qint64 DopiszDoPliku(const QString& sciezka,
                     const std::function<Dopisek(const QByteArray& obecne)>& przygotuj);
// Appends `dane` as they are.
qint64 DopiszDoPliku(const QString& sciezka, const QByteArray& dane);

// An append decided before it is written, so that an operation can put it into its journal first: where it
// lands, what it writes, and enough of the file as it was to tell after a crash how far it got.
struct PlanDopisania {
    qint64 dlugosc = -1;     // the file's length; -1: there is no file, and the append makes it whole
    qint64 od = 0;           // where the new bytes start; the file's tail from here on is cut away
    QByteArray dane;         // the bytes written from `od`
    QByteArray przed;        // the file's last bytes before `od`, up to DlugoscKontekstuDopisania
    QByteArray ogon;         // the file's tail cut away (blank lines, a Ctrl-Z), put back by a take-back
    QByteArray sumaPoczatku; // SumaBajtow of all the file's bytes before `od`: a change made by hand
                             // anywhere in them makes the file one the append no longer knows
    bool operator==(const PlanDopisania&) const = default;
};
inline constexpr qint64 DlugoscKontekstuDopisania = 256;
// The append DopiszDoPliku would make now, read the same way; nothing is written. Throws as it.
PlanDopisania PlanujDopisanie(const QString& sciezka,
                              const std::function<Dopisek(const QByteArray& obecne)>& przygotuj);
// A file read in pieces through one buffer, for a reader that walks a large file once and keeps nothing of
// it: years of history are checked without a buffer of their size, which a machine pays for page by page.
// `kawalek` gets the file's bytes from `od` on: whole lines only, and never a Ctrl-Z that only blanks and
// line ends follow (KoniecTekstuPliku), but at the file's end (`ostatni`) whatever is left. It answers how
// many of them it is done with; the rest comes again at the head of the next piece, more of the file behind
// it, the buffer grown where nothing could be done. The first buffer holds `rozmiar` bytes. Returns the
// file's length; throws BladPliku as CzytajPlik.
inline constexpr qsizetype DlugoscKawalka = 64 * 1024;
using ObslugaKawalka = std::function<qsizetype(QByteArrayView kawalek, qint64 od, bool ostatni)>;
qint64 CzytajKawalkami(const QString& sciezka, const ObslugaKawalka& kawalek,
                       qsizetype rozmiar = DlugoscKawalka);
// The append planned after what `kawalek` is done with when the file has been read in pieces
// (CzytajKawalkami): a walk that answers with whole records and throws to refuse the file. The bytes around
// that place are read again, and `dane` makes the new bytes from where they start and the byte they follow
// ('\n' at the file's start). A missing file is made whole; one that changes between the two reads is
// refused (75, naming it). Nothing is written.
PlanDopisania PlanujDopisanieZaKawalkami(const QString& sciezka, const ObslugaKawalka& kawalek,
                                         const std::function<QByteArray(qint64 zostaje, char ostatni)>& dane,
                                         qsizetype rozmiar = DlugoscKawalka);
// Makes the append planned, once the file is checked to be still as planned (75, naming the file, when it
// is not): only its end is read again. Failures as DopiszDoPliku. Returns where the new bytes start (-1:
// the file was made).
qint64 DopiszWedlugPlanu(const QString& sciezka, const PlanDopisania& plan);

// How far a file has got in a change the program planned, told from its bytes alone.
enum class StanZmiany {
    Przed,     // as before the change
    Czesciowy, // between: an append cut short, or its tail cut away, or part of the tail put back
    Zrobiony,  // the change is there, nothing else
    Dalej,     // the change is there and more after it: made, but no longer to be taken back
    Inny,      // none of these: changed by someone else, and not to be touched
};
// `obecne` is the file's bytes, std::nullopt for no file.
StanZmiany StanDopisania(const std::optional<QByteArray>& obecne, const PlanDopisania& plan);
// The same for the file on the disk. `calyPoczatek`: the bytes before the append's start are read in pieces
// and checked against their hash too, as a take-back must before it cuts; without it only the bytes from
// the append's context on are read, enough for the operation that planned the append a moment ago. Throws
// BladPliku when the file cannot be read.
StanZmiany StanDopisaniaPliku(const QString& sciezka, const PlanDopisania& plan, bool calyPoczatek = true);
// Takes an append back from any state before it or between (StanDopisania): the file is cut to where the
// append started and the tail it cut away is put back, or removed when the append made it. Nothing is
// rewritten, so a full disk does not stand in the way. Throws BladPliku.
void CofnijDopisanie(const QString& sciezka, const PlanDopisania& plan);
// A short hash of bytes, to recognise a file again without keeping it.
QByteArray SkrotBajtow(QByteArrayView dane);
// A checksum (CRC-32, eight hex digits) of bytes, quick enough to take over years of history at every
// append: it tells a file changed by hand or by damage, not one forged to look the same.
QByteArray SumaBajtow(QByteArrayView dane);
// Takes an append back: the file is cut to its first `dlugosc` bytes and checked, never rewritten, so a
// full disk cannot stand in the way. A length of -1 (the append made the file) removes the file.
void ObetnijPlik(const QString& sciezka, qint64 dlugosc);

// Gives the complete file `z` the name `na` in one step, never in place of a file of that name: a file
// made whole under a temporary name appears under its own or not at all, and one that exists meanwhile
// is kept. Throws BladPliku: 58 when `na` exists (both files stay as they were), 53 when `z` is missing,
// 76 when a folder is, 75 otherwise, also when a folder on the way to either name is a link that leads out
// of the given folders (SprawdzMiejscePliku; nothing is renamed then). Both names must lie on one disk.
void PrzeniesBezZastepowania(const QString& z, const QString& na);
// Gives the complete file `z` the name `na` in one step, in place of the file of that name where there is
// one: a rewrite whose new bytes waited under a temporary name. Failures and links as
// PrzeniesBezZastepowania (but for 58).
void ZastapPlikiem(const QString& z, const QString& na);
// The same by a second name made with link(), which refuses an existing name just as atomically, then the
// first name removed: the way where the file system lacks the refusing rename.
void PrzeniesPrzezDowiazanie(const QString& z, const QString& na);

// Makes one folder whose parent exists (76 when it does not; 75 when the folder cannot be made, and when a
// folder on the way is a link out of the given folders, naming it: SprawdzMiejscePliku).
void UtworzFolder(const QString& sciezka);

// The error number for a file that cannot be opened: 76 when its folder is missing, 53 when it is, 75 else.
int NumerBleduOtwarcia(const QString& sciezka);

// Removes a file and syncs its folder; a missing file is no error, one that stays is 75, and so is a file
// whose folder on the way is a link out of the given folders (SprawdzMiejscePliku).
void UsunPlik(const QString& sciezka);

// Tests stand in for a full disk here: before each write, flush and cut-back of a data file, each
// replacement of a rewritten file, each rename and each removal the function installed is asked, with the
// file's path (a rename's new name), and when it answers true the step fails as on a full disk, the write
// after putting down half of its bytes. A crash test counts these steps to stop the program at each.
// Without one the disk is the real one.
enum class KrokZapisu { Zapis, Oproznienie, Obciecie, Zatwierdzenie, Przeniesienie, Usuniecie };
using AwariaDysku = std::function<bool(KrokZapisu krok, const QString& sciezka)>;
AwariaDysku UstawAwarieDysku(AwariaDysku awaria); // returns the one installed before
