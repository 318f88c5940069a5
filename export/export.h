#pragma once

// What the front ends export through: picture files and their formats, paper, and printed pages.
#include "paper.h"
#include "picturefile.h"
#include "pictureformat.h"
#include "printedpages.h"
