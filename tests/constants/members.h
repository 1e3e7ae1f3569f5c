#pragma once
// Running one case through the four record members of a family, side by
// side: the storage, the member's description, its column name.

#include <string>

#include "model/line_access.h"

namespace constants_test {

// fn.template operator()<Access>(index, name) for "NA", "AP", "NW", "WP".
template <class Fn>
void ForEachStorage(Fn&& fn)
{
    fn.template operator()<line_access::NarrowInline>(0, "NA");
    fn.template operator()<line_access::NarrowBuffer>(1, "AP");
    fn.template operator()<line_access::WideInline>(2, "NW");
    fn.template operator()<line_access::WideBuffer>(3, "WP");
}

}  // namespace constants_test
