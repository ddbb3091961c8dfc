#include "host/launcher/launcher.h"
