#include <lumvex/service.h>

/* Hosts that describe the table themselves rely on its layout. */
typedef char TableHasEightSlots[sizeof(ServiceTable) == 8 * sizeof(void*) ? 1 : -1];
typedef char DocInfoHasSixInts[sizeof(DocInfo) == 6 * sizeof(int) ? 1 : -1];
