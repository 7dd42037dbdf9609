#include "statuspresenter.h"
