/*
 * Shows the program's message and text-input boxes through Qt dialogs with Polish button captions.
 * ZbudujOknoKomunikatu turns a Komunikat into a QMessageBox: the button set comes from Zestaw, the
 * icon from IkonaQt, and it adds a default button and a minimum width from the title.
 * ZbudujOknoZapytania does the same for a QInputDialog. OknaQt builds each box with the active
 * window as its parent and runs it modally. OdpowiedzPrzycisku then maps the clicked button back
 * to an Odpowiedz.
 */
#include "shared/platforma/OknaQt.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>

namespace {
// Describes one button: Qt's standard button, the Polish caption put on it, and the answer it
// gives.
struct OpisPrzycisku {
    QMessageBox::StandardButton przycisk;
    const char* napis;
    Odpowiedz odpowiedz;
};

constexpr OpisPrzycisku PrzyciskOK{QMessageBox::Ok, "OK", Odpowiedz::OK};
constexpr OpisPrzycisku PrzyciskAnuluj{QMessageBox::Cancel, "Anuluj", Odpowiedz::Anuluj};
constexpr OpisPrzycisku PrzyciskTak{QMessageBox::Yes, "Tak", Odpowiedz::Tak};
constexpr OpisPrzycisku PrzyciskNie{QMessageBox::No, "Nie", Odpowiedz::Nie};

// Buttons are added in this order, and Komunikat::domyslny counts from 1 in the same order.
constexpr OpisPrzycisku ZestawOK[] = {PrzyciskOK};
constexpr OpisPrzycisku ZestawOKAnuluj[] = {PrzyciskOK, PrzyciskAnuluj};
constexpr OpisPrzycisku ZestawTakNie[] = {PrzyciskTak, PrzyciskNie};
constexpr OpisPrzycisku ZestawTakNieAnuluj[] = {PrzyciskTak, PrzyciskNie, PrzyciskAnuluj};
// Holds all four buttons, so OdpowiedzPrzycisku can map a click without knowing which set the box
// used.
constexpr OpisPrzycisku Wszystkie[] = {PrzyciskOK, PrzyciskAnuluj, PrzyciskTak, PrzyciskNie};

std::span<const OpisPrzycisku> Zestaw(Przyciski p) {
    switch (p) {
    case Przyciski::OK:
        return ZestawOK;
    case Przyciski::OKAnuluj:
        return ZestawOKAnuluj;
    case Przyciski::TakNie:
        return ZestawTakNie;
    case Przyciski::TakNieAnuluj:
        return ZestawTakNieAnuluj;
    }
    // Reached only for a value outside the enumeration; such a box gets a single OK.
    return ZestawOK;
}

QMessageBox::Icon IkonaQt(Ikona i) {
    switch (i) {
    case Ikona::Brak:
        return QMessageBox::NoIcon;
    case Ikona::Krytyczna:
        return QMessageBox::Critical;
    case Ikona::Wykrzyknik:
        return QMessageBox::Warning;
    case Ikona::Informacja:
        return QMessageBox::Information;
    case Ikona::Pytanie:
        return QMessageBox::Question;
    }
    // As above, a value outside the enumeration shows no icon.
    return QMessageBox::NoIcon;
}

QString TytulLubProgram(const QString& tytul) {
    // An empty title falls back to TytulProgramu.
    return tytul.isEmpty() ? TytulProgramu : tytul;
}

// A box is never narrower than its title, which often says what the box is about. The title bar's font is
// the window system's; the application font with room for the icon and the buttons is a fair measure.
int SzerokoscTytulu(const QWidget& okno, const QString& tytul) {
    // Example: a title 200 pixels wide, in a font averaging 7 pixels a character, needs 200 + 56 +
    // 96 = 352 pixels.
    return okno.fontMetrics().horizontalAdvance(tytul) + 8 * okno.fontMetrics().averageCharWidth() + 96;
}

// A box belongs to the window the user is working in, so it stays above it.
QWidget* OknoAktywne() {
    // Null when no window of the program is active; the box then has no parent.
    return QApplication::activeWindow();
}
} // namespace

std::unique_ptr<QMessageBox> ZbudujOknoKomunikatu(const Komunikat& k, QWidget* rodzic) {
    auto okno = std::make_unique<QMessageBox>(rodzic);
    okno->setWindowTitle(TytulLubProgram(k.tytul));
    // Plain text, so markup-like characters in the message are shown as typed.
    okno->setTextFormat(Qt::PlainText);
    okno->setText(k.tresc);
    okno->setIcon(IkonaQt(k.ikona));
    const auto zestaw = Zestaw(k.przyciski);
    for (const OpisPrzycisku& opis : zestaw) {
        okno->addButton(opis.przycisk);
        // The button keeps its standard role, which OdpowiedzPrzycisku reads back; only its
        // caption changes.
        okno->button(opis.przycisk)->setText(QString::fromUtf8(opis.napis));
    }
    // Example: domyslny 2 on TakNie makes Nie the default. 0 or 4 is out of range and falls back
    // to the first button, Tak.
    const int domyslny = k.domyslny >= 1 && k.domyslny <= int(zestaw.size()) ? k.domyslny : 1;
    okno->setDefaultButton(zestaw[domyslny - 1].przycisk);
    // QMessageBox sizes itself from its text; a spacer across its grid holds the width.
    if (auto* siatka = qobject_cast<QGridLayout*>(okno->layout()))
        siatka->addItem(new QSpacerItem(SzerokoscTytulu(*okno, okno->windowTitle()), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Expanding),
                        siatka->rowCount(), 0, 1, siatka->columnCount());
    return okno;
}

std::unique_ptr<QInputDialog> ZbudujOknoZapytania(const Zapytanie& z, QWidget* rodzic) {
    auto okno = std::make_unique<QInputDialog>(rodzic);
    okno->setInputMode(QInputDialog::TextInput);
    okno->setWindowTitle(TytulLubProgram(z.tytul));
    okno->setLabelText(z.tresc);
    okno->setTextValue(z.domyslne);
    // haslo masks the typed characters.
    okno->setTextEchoMode(z.haslo ? QLineEdit::Password : QLineEdit::Normal);
    okno->setOkButtonText(QStringLiteral("OK"));
    okno->setCancelButtonText(QStringLiteral("Anuluj"));
    // The dialog's layout fixes its size from its children: the prompt holds the width.
    if (auto* tresc = okno->findChild<QLabel*>())
        tresc->setMinimumWidth(SzerokoscTytulu(*okno, okno->windowTitle()));
    return okno;
}

Odpowiedz OdpowiedzPrzycisku(const QMessageBox& okno, QAbstractButton* przycisk) {
    // A button that is not one of the four standard ones matches no entry and falls through to
    // Anuluj.
    const QMessageBox::StandardButton standardowy = okno.standardButton(przycisk);
    for (const OpisPrzycisku& opis : Wszystkie)
        if (opis.przycisk == standardowy) return opis.odpowiedz;
    return Odpowiedz::Anuluj;
}

Odpowiedz OknaQt::pokaz(const Komunikat& k) {
    auto okno = ZbudujOknoKomunikatu(k, OknoAktywne());
    // exec blocks until the box closes. The unique_ptr deletes the box when the method returns,
    // after the clicked button has been read.
    okno->exec();
    return OdpowiedzPrzycisku(*okno, okno->clickedButton());
}

std::optional<QString> OknaQt::zapytaj(const Zapytanie& z) {
    auto okno = ZbudujOknoZapytania(z, OknoAktywne());
    // Cancelling or closing gives nullopt, so an accepted empty text is not mistaken for a cancel.
    if (okno->exec() != QDialog::Accepted) return std::nullopt;
    return okno->textValue();
}
