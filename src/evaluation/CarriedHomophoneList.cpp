/*
 * Hands out one HomophoneList, built from homophones::kCarried on the first call and shared by
 * every later call.
 */
#include "evaluation/HomophoneList.h"

namespace velorin {

const HomophoneList& CarriedHomophoneList() {
    static const HomophoneList list(homophones::kCarried);
    return list;
}

}  // namespace velorin
