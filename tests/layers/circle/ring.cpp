#include "ring.h"

#include "walk.h"
