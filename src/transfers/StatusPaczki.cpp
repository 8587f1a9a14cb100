#include "transfers/StatusPaczki.h"

#include "shared/Kodowanie.h"

#include <algorithm>
#include <array>

namespace {
const std::array<const char*, 3> Teksty = {"Nowa", "Otwarta", "Zamknieta"};
}

QString TekstStatusu(StatusPaczki status) {
    return QString::fromLatin1(Teksty[static_cast<int>(status)]);
}

// The state word is ASCII, so an item read from a file is compared as its bytes stand.
bool StatusZamkniety1250(QByteArrayView status) {
    return Przytnij1250(status) == QByteArrayView(Teksty[static_cast<int>(StatusPaczki::Zamknieta)]);
}

bool StatusZamkniety(const Element& status) {
    if (status.zPliku()) return StatusZamkniety1250(status.bajtyTekstu());
    return status.tekst().trimmed() == QLatin1String(Teksty[static_cast<int>(StatusPaczki::Zamknieta)]);
}

bool RekordZamkniety(const RekordPaczki& rekord) {
    return rekord.size() > PaczkaStatus && StatusZamkniety(rekord[PaczkaStatus]);
}

StatusPaczki StanPaczki(qsizetype rekordow, bool ktorysZamkniety) {
    if (rekordow == 0) return StatusPaczki::Nowa;
    return ktorysZamkniety ? StatusPaczki::Zamknieta : StatusPaczki::Otwarta;
}

StatusPaczki StanPaczki(const QList<RekordPaczki>& rekordy) {
    return StanPaczki(rekordy.size(), std::any_of(rekordy.begin(), rekordy.end(), RekordZamkniety));
}
