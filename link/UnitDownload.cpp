/*
 * Link check entry point; as written it always reports no answer.
 */
#include "link/UnitDownload.h"
bool com_link() { return false; }
