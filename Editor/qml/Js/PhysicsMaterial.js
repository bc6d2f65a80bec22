.pragma library

// Which material template a physics body's values match.

function same(material, density, friction, repulsion) {
    return material.density === density && material.friction === friction && material.repulsion === repulsion
}

// The chosen template while all three values still match it, else -1 ("Custom").
function kept(materials, templateId, density, friction, repulsion) {
    return templateId >= 0 && templateId < materials.length && same(materials[templateId], density, friction, repulsion)
            ? templateId : -1
}

// The template a body has after its values changed: the chosen one while all three still
// match, else -1 ("Custom"); a body without a template takes the first whose three values all
// equal its own.
function matching(materials, templateId, density, friction, repulsion) {
    if (templateId >= 0 && templateId < materials.length)
        return kept(materials, templateId, density, friction, repulsion)
    for (var i = 0; i < materials.length; i++) {
        if (same(materials[i], density, friction, repulsion))
            return i
    }
    return -1
}
