#pragma once

#include "tools/assetgen/art/Draw.h"

#include <cairo.h>

namespace assetgen::ui {

/// The interface art's shared pieces on top of Draw.h: glossy buttons and plates, the metals of
/// medals and cups, text outlines and a few recurring shapes. Outline widths scale with the
/// picture, because a big button shown at 0.4 of its size would lose a fixed 2 pt outline.

/// The three tones of a metal (or any lit material): highlight, body and shadow.
struct Metal {
    Rgb light;
    Rgb base;
    Rgb dark;
};

Metal goldMetal();
Metal silverMetal();
Metal bronzeMetal();
/// Light greys for pictures the game tints (cups): the tint multiplies in the metal's colour.
Metal neutralMetal();

/// Fills the current path with a vertical gradient of the metal, keeping the path.
void fillMetal(cairo_t* cr, const Metal& metal, double top, double bottom);
/// Strokes the current path in the navy outline colour with the given width; the path is consumed.
void strokeOutline(cairo_t* cr, double width);

/// A round glossy button face: drop shadow, navy ring, lit body, inner rim light and gloss.
void glossyDisc(cairo_t* cr, double cx, double cy, double radius, const Rgb& base);
/// A rounded glossy plate (pill when radius = h / 2), same look as glossyDisc.
void glossyPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base,
    double outline);
/// A plate without the strong gloss, for panels that carry text: lit fill, outline, a soft top
/// highlight line.
void panelPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base,
    double outline, double alpha = 1.0);

/// Adds a star with `points` tips to the path.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
/// Adds the bold game font's outline of `text` to the path, centred on cx with its visual
/// middle on cy.
void textPath(cairo_t* cr, const char* text, double size, double cx, double cy);

/// A white glyph: fills the current path white with a navy outline of the given width.
void fillGlyph(cairo_t* cr, double outline);

/// A trophy cup drawn into the box (x, y, w, h) in the given metal.
void trophyCup(cairo_t* cr, double x, double y, double w, double h, const Metal& metal, double outline);
/// A round medal face with a rim; `emblem` adds a star in the middle.
void medalDisc(cairo_t* cr, double cx, double cy, double radius, const Metal& metal, double outline,
    bool emblem);
/// A gold coin seen from the front, with a rim and a star.
void coin(cairo_t* cr, double cx, double cy, double radius, double outline);
/// The colours of a stick: its shaft, the tape on its blade and at its knob, and whether a gold
/// flash runs along the shaft (the professional stick's mark).
struct StickColors {
    Rgb shaft;
    Rgb tape;
    Rgb grip = palette::kBlack;
    bool flash = false;
};

/// A hockey stick lying from the top left to the bottom right of the box.
void hockeyStick(cairo_t* cr, double x, double y, double w, double h, const StickColors& colors, double outline,
    bool mirrored);
/// A film clapper board with a play mark, the picture of rewarded videos.
void videoBoard(cairo_t* cr, double x, double y, double w, double h, double outline);
/// A ring of dots fading round the circle: the spinners.
void spinnerDots(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double dotRadius);
/// A six-armed snowflake stroked in white at the given alpha.
void snowflake(cairo_t* cr, double cx, double cy, double radius, double alpha);

} // namespace assetgen::ui
