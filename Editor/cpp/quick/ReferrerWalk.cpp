/*
 * Builds listing rows from nested scopes: a Level extends the shared path and link while it lives,
 * and append turns their current state into an entry.
 */
#include "ReferrerWalk.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"

ReferrerWalk::ReferrerWalk()
    : mSeparator(ProjectData::getReferrerSeparator())
{
}

ReferrerWalk::Level::Level(ReferrerWalk &walk, const QString &component, const QVariantMap &keys)
    : Level(walk, keys)
{
    mPushed = true;
    walk.mPath.append(component);
}

ReferrerWalk::Level::Level(ReferrerWalk &walk, const QVariantMap &keys)
    : mWalk(walk)
    , mPushed(false)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        walk.insert(it.key(), it.value());
        mKeys.append(it.key());
    }
}

ReferrerWalk::Level::~Level()
{
    for (auto it = mKeys.crbegin(); it != mKeys.crend(); ++it)
        mWalk.remove(*it);
    // Takes off the last component whatever it is, so levels must end in the reverse order of
    // their creation, as named locals do.
    if (mPushed)
        mWalk.mPath.removeLast();
}

void ReferrerWalk::insert(const QString &key, const QVariant &value)
{
    mKeys.append(key);
    mLink.insert(key, value);
}

// The key goes whatever level set it, as an inner level that sets a key again replaces it.
void ReferrerWalk::remove(const QString &key)
{
    const int at = mKeys.lastIndexOf(key);
    if (at < 0)
        return;
    mKeys.removeAt(at);
    mLink.remove(key);
}

void ReferrerWalk::append(const QStringList &leaves)
{
    // The link is turned into text here, so later key changes do not reach rows already made, and
    // the leaves never enter mPath.
    mEntries.append({ (mPath + leaves).join(mSeparator), JsonWrapper::getJsonString(mLink) });
}
