#pragma once

/// The screen the exercise's proportions are made for: on it, and on any smaller one, the
/// exercise is laid out one unit a pixel, as it always was.
constexpr int kDesignScreenWidth = 1920;
constexpr int kDesignScreenHeight = 1080;

/// How many screen pixels one unit of the exercise form takes on a screen of width x height
/// pixels whose desktop asks for desktopScale: the larger of the desktop's scale and the
/// share by which the screen exceeds the design screen in its tighter direction, never
/// below 1. So a 3840 x 2160 screen gives 2 (every length doubles), 1366 x 768 and
/// 1024 x 768 give 1, and a 1920 x 1080 desktop at scale 2 is laid out on 960 x 540 units.
double ExerciseScale(int width, int height, double desktopScale);
