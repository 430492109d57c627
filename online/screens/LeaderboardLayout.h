#pragma once

/// The leaderboard overlay's screen factors and number columns, shared by the overlay and its
/// rows so that every row's numbers stand under the column headings. Worked out from the window
/// size and the sizes of the top header and cup pictures.
class LeaderboardLayout {
public:
    /// The layout of the current window.
    static LeaderboardLayout forWindow();

    float fx = 1;  ///< window width / 720
    float fy = 1;  ///< window height / 480
    float k = 1;   ///< min(fx, fy)
    /// The scale of every header piece: the top header spans the window less 4 × fx each side.
    float headerScale = 1;
    /// The displayed width of one cup heading, and the x of the three medal columns (the score
    /// column is the silver one).
    float cupWidth = 0;
    float goldX = 0;
    float silverX = 0;
    float bronzeX = 0;
};
