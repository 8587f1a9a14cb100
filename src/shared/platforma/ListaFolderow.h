#pragma once

#include <QDir>
#include <QListWidget>

// A folder list: the folders of the current path, with ".." to go up; a double click or Enter opens
// a folder. Opening only selects: the program decides what the chosen path means. The folder is read
// again each time the list is shown, so folders made meanwhile are there.
class ListaFolderow : public QListWidget {
    Q_OBJECT
  public:
    explicit ListaFolderow(QWidget* rodzic = nullptr);

    QString Path() const { return sciezka_; }
    void setPath(const QString& sciezka);

  signals:
    void Change();

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

  private:
    void otworz(QListWidgetItem* pozycja);
    void wypelnij(const QDir& katalog);
    QString sciezka_;
};
