/*
 * Maps the columns of a tutorial step to the row's members. The entries are plain member columns
 * with no setter logic, so reading a step triggers no lookup of other rows; scripts do the linking
 * when their own step ids are set.
 */
#include "model/config/guide/GuideStepVo.h"

namespace model::config::guide {

const FieldTable& GuideStepVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(GuideStepVo, id),
        ROW_COLUMN(GuideStepVo, content),
        ROW_COLUMN(GuideStepVo, window),
        ROW_COLUMN(GuideStepVo, target),
        ROW_COLUMN(GuideStepVo, target2),
        ROW_COLUMN(GuideStepVo, guideType),
        ROW_COLUMN(GuideStepVo, npcHeadImg),
        ROW_COLUMN(GuideStepVo, npcName),
        ROW_COLUMN(GuideStepVo, isLeftSide),
        ROW_COLUMN(GuideStepVo, sound),
        ROW_COLUMN(GuideStepVo, completeEvent),
        ROW_COLUMN(GuideStepVo, isNpcTalk),
        ROW_COLUMN(GuideStepVo, disableAction),
        ROW_COLUMN(GuideStepVo, mask),
    };
    return table;
}

}  // namespace model::config::guide
