#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Engine {

// Arranges the children in a grid of equal cells, row by row from the upper left: each child
// gets CellSize, with Spacing between cells. Columns: as many as fit the padded width (Flexible)
// or exactly ConstraintCount (FixedColumnCount), rows as many as the children need. The block of
// cells is placed in the rect per ChildAlignment. As a layout element it asks for the width of
// its columns and the height of its rows, so a content size fitter can grow a container to it.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 cellSize);
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint);
    // Columns under FixedColumnCount; at least 1.
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count);

    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    void CalculateAlongAxis(int axis) override;

private:
    // Columns the cells are laid out in, for the current width and child count.
    int ColumnCount() const;
    int RowCount(int columns) const;
    float BlockSize(int axis, int cells) const;
    void SetCellsAlongAxis(int axis);

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Engine
