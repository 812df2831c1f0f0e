#pragma once
// The questionnaire's seven chakra pictures: small brass figurines on pure
// black, one pose per chakra, each in the size its place in the window has.
#include <QImage>
#include <QSize>

namespace content {

// The picture size of chakra k's figurine (1..7).
QSize figurineSize(int chakra);
QImage chakraFigurine(int chakra);

} // namespace content
