import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "bulletFire": the bullet fired and from where.
CommandSettingPage {
    type: ProjectData.ActionCommandBulletFire
}
