#pragma once
// The page "收藏": the kept names side by side in the table 表格_收藏, one
// row a name and one column a measure (see FavouriteColumns), with the
// buttons that open a row's report, edit its note, remove it and export the
// table as a CSV file. Enter or a double-click on a row opens its report;
// Delete removes it.
#include <QWidget>

#include "favourites/FavouriteStore.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velorin::ui {

class Desktop;

class FavouritesPage : public QWidget {
    Q_OBJECT
public:
    explicit FavouritesPage(Desktop& desktop, QWidget* parent = nullptr);

    // The store shown, none while no store could be opened, and what its
    // opening told, which stays on the page while the store cannot be changed.
    void SetStore(FavouriteStore* store, const QString& openingMessage = {});
    // Reads the store again into the table.
    void Refresh();

    QTableWidget* Table() const { return table_; }
    // The favourite of the selected row, if a row is selected.
    std::optional<Favourite> Selected() const;

    void OpenSelected();
    void EditSelectedNote();
    void RemoveSelected();
    void Export();

signals:
    void reportRequested(const velorin::Favourite& favourite);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Desktop& desktop_;
    FavouriteStore* store_ = nullptr;
    QLabel* state_;
    QTableWidget* table_;
    QPushButton* open_;
    QPushButton* editNote_;
    QPushButton* remove_;
};

}  // namespace velorin::ui
