.pragma library

// The material templates of physics bodies, and which one a body's values match.

var source = "qrc:/resource/json/physicsMaterial.json"

// The templates in file order; none when the file cannot be read.
function load() {
    try {
        var request = new XMLHttpRequest()
        request.open("GET", source, false)
        request.send(null)
        var list = JSON.parse(request.responseText)
        return Array.isArray(list) ? list : []
    } catch (e) {
        return []
    }
}

function same(material, density, friction, repulsion) {
    return material.density === density && material.friction === friction && material.repulsion === repulsion
}

// The template a body keeps after its values changed: the chosen one while all three still
// match, else -1; with none chosen, the first whose three values all match.
function matching(materials, templateId, density, friction, repulsion) {
    if (templateId >= 0 && templateId < materials.length)
        return same(materials[templateId], density, friction, repulsion) ? templateId : -1
    for (var i = 0; i < materials.length; i++) {
        if (same(materials[i], density, friction, repulsion))
            return i
    }
    return -1
}
