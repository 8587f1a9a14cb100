#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

// The atomic rewrite through which the history window changes the history file and the year's archive
// (ZapiszBezpiecznie). Tests put one in its place that fails where they want it to, so that a failure
// between the two rewrites of an archive run can be shown to leave both files as they were.
using ZapisBezpieczny =
    std::function<void(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz)>;

// Installs the rewrite, an empty one for ZapiszBezpiecznie; returns the one installed before.
ZapisBezpieczny UstawZapisHistorii(ZapisBezpieczny zapis);

// Throws BladPliku as ZapiszBezpiecznie does.
void ZapiszHistorie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz);
void ZapiszHistorie(const QString& sciezka, const QByteArray& dane);
