#pragma once

class CMaze;

// Millimetres a logical unit of the maze comes to in a model of this diameter: the exit's
// posts end a rim inside the disc's edge.
double ModelScale(const CMaze& maze, double diameter);
