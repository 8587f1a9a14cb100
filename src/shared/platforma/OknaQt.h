#pragma once

#include "shared/Komunikaty.h"

#include <QMessageBox>
#include <memory>

class QInputDialog;

// The message and input boxes the program shows, over Qt's dialogs with Polish captions.
class OknaQt : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat& k) override;
    std::optional<QString> zapytaj(const Zapytanie& z) override;
};

// Built apart from showing them, so the mapping can be checked without a user.
std::unique_ptr<QMessageBox> ZbudujOknoKomunikatu(const Komunikat& k, QWidget* rodzic = nullptr);
std::unique_ptr<QInputDialog> ZbudujOknoZapytania(const Zapytanie& z, QWidget* rodzic = nullptr);

// The answer a button of a built message box stands for; Anuluj for a box closed without one.
Odpowiedz OdpowiedzPrzycisku(const QMessageBox& okno, QAbstractButton* przycisk);
