#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

/// What a table asks and tells its owner.
struct TableSource {
    std::function<int()> cellCount;
    std::function<Size(int index)> cellSize;
    std::function<Node*(int index)> makeCell;
    std::function<void(int index)> cellTapped{};
};

/// A scrolling column of cells from the top down, or a row from the left.
class TableView final : public ScrollView {
public:
    TableView(Size viewSize, Direction direction, TableSource source);

    /// Loads the cells and shows the first.
    void init() override;
    /// Drops all cells and asks the source for them again.
    void reload();
    /// Null where there is none, or none yet during a reload.
    Node* cellAt(int index) const;

    /// The index of the cell on which the finger came down.
    std::optional<int> touchedCell() const { return touchedCell_; }
    /// The finger's lift will be no tap.
    void clearTouchedCell() { touchedCell_.reset(); }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Cell {
        Ref<Node> node;
        Rect place;
    };

    std::optional<int> cellUnder(Vec2 location) const;

    TableSource source_;
    std::vector<Cell> cells_;
    std::optional<int> touchedCell_;
};

}  // namespace engine
