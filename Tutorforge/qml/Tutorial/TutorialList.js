var list = [
    {
        "title": qsTr("Getting started"),
        "contents": [
            { "filename": "TutorialFirstSteps", "title": qsTr("Step 0: The editor's pages") },
            { "filename": "TutorialNewProject", "title": qsTr("Step 0: A new project from a preset") }
        ]
    },
    {
        "title": qsTr("Side-view"),
        "contents": [
            { "filename": "TutorialSideViewStep1", "title": qsTr("Step 1: Side-view Basics") }
        ]
    },
    {
        "title": qsTr("Top-view"),
        "contents": [
            { "filename": "TutorialTopViewStep1", "title": qsTr("Step 1: Top-view Basics") }
        ]
    }
];
