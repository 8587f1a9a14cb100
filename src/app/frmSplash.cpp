#include "app/frmSplash.h"

#include "shared/Komunikaty.h"
#include "shared/WersjaTekst.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("O programie"));
    setFocusPolicy(Qt::StrongFocus);

    fmokno1 = new QFrame(this);
    fmokno1->setObjectName(QStringLiteral("fmokno1"));
    fmokno1->setFrameShape(QFrame::Box);
    fmokno1->installEventFilter(this);

    const auto obrazek = [this](const QString& nazwa, QStyle::StandardPixmap rodzaj) {
        auto* l = new QLabel(fmokno1);
        l->setObjectName(nazwa);
        l->setPixmap(style()->standardIcon(rodzaj).pixmap(48, 48));
        return l;
    };
    const auto napis = [this](const QString& nazwa, const QString& tekst, int punkty = 0) {
        auto* l = new QLabel(tekst, fmokno1);
        l->setObjectName(nazwa);
        if (punkty > 0) {
            QFont f = l->font();
            f.setPointSize(punkty);
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    lblProductName = napis(QStringLiteral("lblProductName"), QString(), 24);
    lblVersion = napis(QStringLiteral("lblVersion"), QStringLiteral("Versja - 04.1"));

    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(obrazek(QStringLiteral("imgLogo"), QStyle::SP_ComputerIcon));
    naglowek->addWidget(lblProductName, 1, Qt::AlignCenter);
    naglowek->addWidget(obrazek(QStringLiteral("orzeł"), QStyle::SP_DriveNetIcon));

    auto* uklad = new QVBoxLayout(fmokno1);
    uklad->addLayout(naglowek);
    uklad->addWidget(lblVersion, 0, Qt::AlignRight);
    uklad->addSpacing(12);
    uklad->addWidget(
        napis(QStringLiteral("lblOpis"), QStringLiteral("Przelewy, wpłaty i rozliczenia z kontrahentami")));
    uklad->addWidget(
        napis(QStringLiteral("lblWspolpraca"),
              QStringLiteral("Paczki przelewów dla programu Ecorponet, faktury zakupu z programu Kolmar")));
    uklad->addSpacing(12);
    uklad->addWidget(napis(QStringLiteral("lblZamknij"),
                           QStringLiteral("Naciśnij dowolny klawisz lub kliknij w okno, aby je zamknąć")),
                     0, Qt::AlignCenter);

    auto* zewnetrzny = new QVBoxLayout(this);
    zewnetrzny->addWidget(fmokno1);
}

void frmSplash::Form_Load() {
    lblVersion->setText(QStringLiteral("Wersja ") + WersjaTekst());
    lblProductName->setText(TytulProgramu);
}

void frmSplash::keyPressEvent(QKeyEvent* zdarzenie) {
    zdarzenie->accept();
    Zwolnij();
}

// The frame takes the press, so the release that completes the click comes back to it.
bool frmSplash::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == fmokno1) {
        if (zdarzenie->type() == QEvent::MouseButtonPress) return true;
        if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            Zwolnij();
            return true;
        }
    }
    return OknoBazowe::eventFilter(obiekt, zdarzenie);
}
