.pragma library

// Which material template a physics body's values match.

function same(material, density, friction, repulsion) {
    return material.density === density && material.friction === friction && material.repulsion === repulsion
}

// The template a body keeps after its values changed: the chosen one while all three still
// match, else -1 ("Custom"). A custom body stays custom even when its values happen to match a
// template: only choosing one adopts it.
function matching(materials, templateId, density, friction, repulsion) {
    if (templateId >= 0 && templateId < materials.length && same(materials[templateId], density, friction, repulsion))
        return templateId
    return -1
}
