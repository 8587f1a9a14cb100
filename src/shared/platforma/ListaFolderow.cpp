#include "shared/platforma/ListaFolderow.h"

#include <QDir>
#include <QKeyEvent>

ListaFolderow::ListaFolderow(QWidget* rodzic) : QListWidget(rodzic) {
    connect(this, &QListWidget::itemDoubleClicked, this, &ListaFolderow::otworz);
    setPath(QDir::currentPath());
}

void ListaFolderow::setPath(const QString& sciezka) {
    const QDir katalog(sciezka);
    if (!katalog.exists()) return;
    sciezka_ = QDir::cleanPath(katalog.absolutePath());
    wypelnij(katalog);
    setToolTip(sciezka_);
    emit Change();
}

void ListaFolderow::wypelnij(const QDir& katalog) {
    clear();
    // The folder itself heads the list, as on the old folder lists; it only shows where the list is.
    auto* biezacy = new QListWidgetItem(sciezka_, this);
    biezacy->setFlags(Qt::ItemIsEnabled);
    QFont gruba = font();
    gruba.setBold(true);
    biezacy->setFont(gruba);
    if (!katalog.isRoot()) addItem(QStringLiteral(".."));
    addItems(katalog.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

// The path stays; only its folders are read again, and the one the user stood on stays chosen.
void ListaFolderow::showEvent(QShowEvent* zdarzenie) {
    QListWidget::showEvent(zdarzenie);
    const QDir katalog(sciezka_);
    if (sciezka_.isEmpty() || !katalog.exists()) return;
    const QString wybrany = currentItem() ? currentItem()->text() : QString();
    wypelnij(katalog);
    const QList<QListWidgetItem*> te = findItems(wybrany, Qt::MatchExactly);
    if (!wybrany.isEmpty() && !te.isEmpty()) setCurrentItem(te.first());
}

void ListaFolderow::keyPressEvent(QKeyEvent* zdarzenie) {
    if ((zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) && currentItem()) {
        otworz(currentItem());
        return;
    }
    QListWidget::keyPressEvent(zdarzenie);
}

void ListaFolderow::otworz(QListWidgetItem* pozycja) {
    if (!pozycja || row(pozycja) == 0) return;
    setPath(QDir(sciezka_).filePath(pozycja->text()));
}
