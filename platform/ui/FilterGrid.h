#pragma once
// A grid of rows with a filter row above them: one edit box per column,
// kept over its column as columns are sized and the grid scrolls. The grid
// only reports that a filter text changed; what the texts filter is the
// owner's (the rows stay in memory, nothing is sent to a database).
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <string>
#include <vector>

namespace ui {

class FilterGrid : public QWidget {
    Q_OBJECT
public:
    explicit FilterGrid(QWidget* parent = nullptr);

    // Shows the model's rows and makes one filter box per column
    // ("txtFilter0", "txtFilter1", ...), all empty.
    void SetModel(QAbstractItemModel* model);

    QTableView* grid = nullptr;
    std::vector<QLineEdit*> filters;

    std::vector<std::string> FilterTexts() const;
    // The current row, -1 when the grid has none.
    int CurrentRow() const;
    void SetCurrentRow(int row);

signals:
    void FilterChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceFilters();
    QWidget* filterRow_ = nullptr;
};

}  // namespace ui
