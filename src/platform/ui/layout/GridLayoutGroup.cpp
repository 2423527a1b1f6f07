/*
 * Lays children out in equal cells, filling each row before starting the next. ColumnCount is the
 * base of both passes: CalculateAlongAxis uses it to derive the height to ask for, and
 * SetCellsAlongAxis uses it to turn a child's index into a column and a row. Under Flexible it
 * reads the current rect width, so the width has to be final before the vertical steps run.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include "platform/ui/drawing/AssignIfChanged.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void GridLayoutGroup::SetCellSize(Vector2 cellSize) {
    if (AssignIfChanged(m_CellSize, cellSize))
        MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (AssignIfChanged(m_Spacing, spacing))
        MarkDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    if (AssignIfChanged(m_Constraint, constraint))
        MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    count = std::max(1, count);
    if (AssignIfChanged(m_ConstraintCount, count))
        MarkDirty();
}

int GridLayoutGroup::ColumnCount() const {
    if (m_Constraint == Constraint::FixedColumnCount)
        return m_ConstraintCount;
    const float pitch = m_CellSize.x + m_Spacing.x;
    // A pitch of zero or less can't be divided into the width, so all children go into a single
    // row.
    if (pitch <= 0.0f)
        return std::max<int>(1, static_cast<int>(m_RectChildren.size()));
    // The small tolerance keeps a width that fits exactly from losing a column to rounding.
    const float width = GetRectTransform().GetRect().width - m_Padding.Horizontal() + m_Spacing.x + 0.001f;
    // The width includes one extra spacing because n columns have only n - 1 gaps: 320 units with
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    const float fitting = std::floor(width / pitch);
    // The cap keeps the conversion to int in range, and the minimum of 1 keeps RowCount from
    // dividing by zero.
    return fitting >= 1.0f ? static_cast<int>(std::min(fitting, 1e6f)) : 1;
}

int GridLayoutGroup::RowCount(int columns) const {
    const int children = static_cast<int>(m_RectChildren.size());
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    return (children + columns - 1) / columns;
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    // Without this, zero cells would yield minus one spacing.
    if (cells <= 0)
        return 0.0f;
    return static_cast<float>(cells) * Axis(m_CellSize, axis) +
           static_cast<float>(cells - 1) * Axis(m_Spacing, axis);
}

void GridLayoutGroup::CalculateAlongAxis(int axis) {
    const int children = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        const float padding = m_Padding.Horizontal();
        // Flexible prefers a roughly square grid: 7 children ask for 3 columns, the square root
        // 2.65 rounded up.
        const int preferredColumns =
            m_Constraint == Constraint::FixedColumnCount
                ? m_ConstraintCount
                : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
        const int minColumns = m_Constraint == Constraint::FixedColumnCount ? m_ConstraintCount : 1;
        SetLayoutInputForAxis(padding + BlockSize(0, minColumns), padding + BlockSize(0, preferredColumns),
                              -1.0f, 0);
        return;
    }
    const float height = m_Padding.Vertical() + BlockSize(1, RowCount(ColumnCount()));
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int children = static_cast<int>(m_RectChildren.size());
    if (children == 0)
        return;
    const int columns = ColumnCount();
    // With fewer children than columns, only the occupied columns are aligned as a block, not the
    // empty ones.
    const int usedColumns = std::min(columns, children);
    const int cells = axis == 0 ? usedColumns : RowCount(columns);
    const float start = GetStartOffset(axis, BlockSize(axis, cells));
    const float pitch = Axis(m_CellSize, axis) + Axis(m_Spacing, axis);
    for (int i = 0; i < children; ++i) {
        // With 3 columns, child 4 lands in column 1 and row 1, both counted from 0.
        const int cell = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*m_RectChildren[static_cast<std::size_t>(i)], axis,
                          start + pitch * static_cast<float>(cell), Axis(m_CellSize, axis));
    }
}

} // namespace Engine
