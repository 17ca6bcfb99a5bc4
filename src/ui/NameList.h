#pragma once
// The result list 超级列表框1 and the candidate list 列表框1: one caption a
// row ("张浩然[86分]"), each row remembering how its name was made.
//
// A table of one column rather than a list view: appending a row and
// scrolling to it cost the same however long the list is, where a list view
// lays out every row again, and a run appends thousands of rows.
#include <QStringList>
#include <QTableWidget>

#include <optional>
#include <vector>

#include "numerology/NameOrigin.h"

namespace velorin::ui {

class NameList : public QTableWidget {
    Q_OBJECT
public:
    explicit NameList(const char* name, QWidget* parent = nullptr);

    // The new row's index.
    int AddName(const QString& caption, std::optional<NameOrigin> origin = std::nullopt);
    void Clear();
    int Count() const { return rowCount(); }

    QString Caption(int row) const;
    // How the row's name was made; null for a row without a name and for a
    // caption added without one.
    const NameOrigin* Origin(int row) const;
    QStringList Captions() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitRowsToFont();

    // One for each row: rows are only ever appended or all cleared.
    std::vector<std::optional<NameOrigin>> origins_;
};

}  // namespace velorin::ui
