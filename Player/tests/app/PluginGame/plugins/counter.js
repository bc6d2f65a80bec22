// Counts the ticks into variable 3000 and keeps the count through save and load; a restored
// count goes to variable 3001. Its state carries a text that would break out of a script that
// pasted the state into its code.
({
    count: 0,
    note: '"});x();({"',
    initialize: function (internal, parameters) {
        this.count = internal && internal.count ? internal.count : 0;
        if (this.count > 0)
            Vexa.variables.get(3001).setValue(this.count);
        if (internal && internal.note === this.note)
            Vexa.variables.get(3003).setValue(1);
    },
    update: function (dt) {
        this.count += this.parameters.step;
        Vexa.variables.get(3000).setValue(this.count);
    },
    internals: function () {
        return { count: this.count, note: this.note };
    }
})
