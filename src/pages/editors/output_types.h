// Fitting an output, with what follows for its use. The type fields and the order code both do it.
#pragma once

#include "model/config_record.h"

namespace confr350 {

void set_op1_type(word type);
void set_op2_type(word type);
void set_op3_type(word type);

}  // namespace confr350
