#include "transfers/StatusPaczki.h"

#include <algorithm>
#include <array>

namespace {
const std::array<const char*, 3> Teksty = {"Nowa", "Otwarta", "Zamknieta"};
}

QString TekstStatusu(StatusPaczki status) {
    return QString::fromLatin1(Teksty[static_cast<int>(status)]);
}

bool RekordZamkniety(const RekordPaczki& rekord) {
    return rekord.size() > PaczkaStatus &&
           rekord[PaczkaStatus].tekst().trimmed() == TekstStatusu(StatusPaczki::Zamknieta);
}

StatusPaczki StanPaczki(const QList<RekordPaczki>& rekordy) {
    if (rekordy.isEmpty()) return StatusPaczki::Nowa;
    return std::any_of(rekordy.begin(), rekordy.end(), RekordZamkniety) ? StatusPaczki::Zamknieta
                                                                        : StatusPaczki::Otwarta;
}
