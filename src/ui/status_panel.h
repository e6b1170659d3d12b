#pragma once
// The displays every frame of play ends with: the bottom panel with the
// hero's gauges, level, experience and money, the quest item and the menu
// icon; in battles the five battle figures and the foes' faces with their
// health; the face portrait beside the dialogue box.
#include <array>

constexpr int kBattleFigures = 5;
constexpr int kNoEnemyFace = 255;

// The five figures of the hero's level, base values and equipment, each
// 0 .. 999 as shown.
std::array<int, kBattleFigures> BattleFigures();
// Pixels of a `width`-wide gauge filled for value of max: 0 .. width.
int GaugeFill(int width, int value, int max);
// The small face of a character number; kNoEnemyFace for none.
int EnemyFace(int charId);

// The bottom panel, then the inventory panel with its keys.
void DrawStatusPanel();
// The panel's pictures without the inventory panel and its keys.
void DrawPanelPictures();
// The world behind a screen opened during play, with the panel and its
// numbers under it (the view ends at the panel).
void DrawWorldWithPanel();
// Level, experience and money on the panel; also the menus' and the store's.
void DrawStatusNumbers();
// In a battle: the five figures on the bar at the top.
void DrawBattleFigures();
// In a battle: the faces of the foes still standing in view, with their
// health under them.
void DrawEnemyFaces();
// The portrait beside the open dialogue box; marks the box so its text
// moves right.
void DrawFacePortrait();
