#include "loaded_file.h"

LoadedFile loadedFile;
