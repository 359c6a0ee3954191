#pragma once

#include "host/StoredTraining.h"
#include "toolkit/TCustomControl.h"
#include "toolkit/TPoint.h"
#include "toolkit/TRect.h"

#include <vector>

/// The patient's progress at a glance: one point per training, oldest on the left, for the
/// score and for the share of correct answers (both on one axis in points and percent),
/// with the dates under the points and a legend above. A training without a task has no
/// score or share; it is marked on the date axis instead. Drawn with Cairo, anti-aliased.
class TProgressChart : public TCustomControl {
public:
    explicit TProgressChart(TComponent* owner);

    /// Shows these trainings, newest first (as the store gives them).
    void SetHistory(const std::vector<StoredTraining>& newestFirst);
    /// The trainings the chart shows.
    int PointCount() const { return static_cast<int>(m_points.size()); }

    /// The area inside the axes, in client coordinates.
    TRect PlotArea() const;
    /// Where training index (0 = the oldest) at value (on the vertical axis) is drawn.
    TPoint PointAt(int index, double value) const;
    /// The vertical axis runs from AxisLow() to 100.
    double AxisLow() const { return m_low; }

    static constexpr TColor ScoreColor = 0xBF5F1F;   ///< RGB 31, 95, 191 (blue)
    static constexpr TColor CorrectColor = 0x3C9628; ///< RGB 40, 150, 60 (green)

protected:
    void Paint() override;

private:
    struct Point {
        double Date;
        bool Task;
        double Score;
        double Correct; ///< percent
    };
    void PaintAxes(TCanvas& canvas);
    void PaintDates(TCanvas& canvas);
    void PaintSeries(double Point::*value, TColor color);
    void PaintLegend(TCanvas& canvas);

    std::vector<Point> m_points; ///< oldest first
    double m_low = 0;
};
