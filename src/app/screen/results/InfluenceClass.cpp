/*
 * Decides class membership by comparison with 0.5: 0.5 passes only as MAIOR_INFLUENCIA, 0.49 only
 * as MENOR_INFLUENCIA.
 */
#include "app/screen/results/InfluenceClass.h"

namespace Corvane::Quintara::Screen::Results {

bool IsOfClass(float myInfluence, InfluenceClass type) {
    switch (type) {
    case InfluenceClass::MAIOR_INFLUENCIA:
        return myInfluence >= 0.5f;
    case InfluenceClass::MENOR_INFLUENCIA:
        return myInfluence < 0.5f;
    }
    return false;
}

} // namespace Corvane::Quintara::Screen::Results
