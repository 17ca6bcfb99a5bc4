#pragma once
// The result list 超级列表框1 and the candidate list 列表框1: one caption a
// row ("张浩然[86分]"), each row remembering how its name was made.
//
// A table of one column rather than a list view: appending a row and
// scrolling to it cost the same however long the list is, where a list view
// lays out every row again, and a run appends thousands of rows.
//
// A click on the header sorts the rows by score, highest first; another
// brings back the order they were made in; either shows the top of the list. Enter on a row opens it like a
// double-click; Tab leaves the list. Its context menu keeps a row among the
// favourites (Ctrl+D) and exports the list as a CSV file.
#include <QStringList>
#include <QTableWidget>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "numerology/NameOrigin.h"

namespace velorin::ui {

class NameList : public QTableWidget {
    Q_OBJECT
public:
    explicit NameList(const char* name, QWidget* parent = nullptr);

    // A row to add: its caption, how its name was made, and the sex it was
    // made for ("男", "女"; empty when not given).
    struct Row {
        QString caption;
        std::optional<NameOrigin> origin;
        std::string sex;
    };
    // Appends the rows as one insertion, so that the list lays itself out once for them all.
    void AddNames(std::vector<Row> rows);
    // The new row's index.
    int AddName(const QString& caption, std::optional<NameOrigin> origin = std::nullopt, std::string sex = {});
    void Clear();
    int Count() const { return rowCount(); }

    QString Caption(int row) const;
    // How the row's name was made; null for a row without a name and for a
    // caption added without one.
    const NameOrigin* Origin(int row) const;
    // The sex the row's name was made for; empty when it was not given.
    std::string Sex(int row) const;
    QStringList Captions() const;
    // Whether a row of this full name (surname and given name) is listed.
    bool HasName(const std::string& fullName) const;

    bool SortedByScore() const { return sortedByScore_; }
    void SortByScore(bool byScore);

    // The rows as they stand, under the titles 姓名 and 分数.
    std::vector<std::vector<std::string>> CsvRows() const;

signals:
    // A row was double-clicked or Enter was pressed on it.
    void rowOpened(int row);
    // "加入收藏" was chosen for the current row.
    void favouriteRequested(int row);
    // "导出CSV…" was chosen.
    void exportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitRowsToFont();

    // One for each row ever added since the list was last cleared, in the
    // order they were made; each row's cell holds its index here, which stays
    // when the rows are sorted.
    std::vector<std::optional<NameOrigin>> origins_;
    std::vector<std::string> sexes_;  // beside origins_
    std::unordered_set<std::string> names_;  // the full names of the rows
    bool sortedByScore_ = false;
};

}  // namespace velorin::ui
