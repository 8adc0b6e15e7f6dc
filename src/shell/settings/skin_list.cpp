/*
 * Fetches a list of picture names, then each picture by itself, and shows the rows while the
 * pictures are still arriving. A click hands the picture and its PNG bytes to the Skin.
 */
#include "shell/settings/skin_list.h"

namespace zarn {

void SkinList::Load(const QString& folder, const QString& script)
{
    loading_ = true;
    emit changed();
    web_.Post(folder + script).Then(this, [this, folder](const HttpResponse& response) {
        loading_ = false;
        emit changed();
        if (!response.Ok())
            return;
        // "a.png;b.png;" splits into "a.png", "b.png" and an empty last part.
        QStringList names = response.Text().split(u';');
        names.removeLast(); // each name is followed by ";"
        for (const QString& name : names) {
            choices_.push_back({.Name = name.section(u'.', 0, 0)});
            // The index is passed on, not a reference, because choices_ may move its elements as
            // it grows.
            LoadImage(folder + QUrl::toPercentEncoding(name), choices_.size() - 1);
        }
        rows_.Assign(choices_);
    });
}

void SkinList::LoadImage(const QString& address, std::size_t index)
{
    web_.Get(address).Then(this, [this, index](const HttpResponse& response) {
        Choice& choice = choices_[index];
        choice.Loading = false;
        if (response.Ok() && choice.Image.loadFromData(response.body)) {
            // OnClick() saves these same bytes and Is() compares them with the saved file, so they
            // are settled before the comparison.
            choice.png = response.body.startsWith("\x89PNG") ? response.body : EncodeImage(choice.Image);
            choice.Selected = skin_.Is(choice.png);
        }
        rows_.Assign(choices_);
    });
}

QImage SkinList::ImageAt(int index) const
{
    // A negative index becomes a huge size_t and so yields the null image too.
    return std::size_t(index) < choices_.size() ? choices_[index].Image : QImage();
}

void SkinList::OnClick(int index)
{
    // Covers a bad index as well as a picture that has not arrived or could not be read.
    if (ImageAt(index).isNull())
        return;
    for (Choice& choice : choices_)
        choice.Selected = &choice == &choices_[index];
    skin_.Choose(choices_[index].Image, choices_[index].png);
    rows_.Assign(choices_);
}

} // namespace zarn
