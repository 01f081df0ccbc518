// Especial: Navidad en el faro. Adriana comes back for Christmas; Marina's music box waits for its code.
@flowchart sp1
@start Inicio
@character Adriana color=#6C1D13 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#1B3B61 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#15412D portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#4B296E portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Faustino name="Don Faustino" color=#483626 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@var PlayerName = ""
@var global BandName = ""
@var global KnowsMarina = false
@var Gift = ""
@var Code = ""
@var Tries = 0
@var BoxOpen = false
@var lang = ""

== Inicio
$PlayerName = call ChapterManager.GetUserName
// Saves of earlier builds count the commands from the top: this call stays so that they still load.
$lang = call ChapterManager.GetLanguajeCode
if $BandName == ""
  : La banda todavía no tiene nombre. ¿Cómo se llama?   #sp1.107
  call AskBandName
@active Backgrounds/Bg-FaroNavidad true
@music story/audio/music/navidad.ogg fade=1
@ambience story/audio/ambience/viento.ogg
: Diciembre en Velbrin. No nieva nunca, pero el paseo está lleno de luces y huele a castañas asadas.   #sp1.001
: Don Faustino deja tocar a {$BandName} en el faro por Navidad. Primer concierto en cuarenta años.   #sp1.002
: Y hoy vuelve Adriana. Solo una semana, pero vuelve.   #sp1.003
@show Tomi happy at=right
@show Lucia neutral at=left
@Say character=Tomi: ¡Llega en el tren de las cinco! ¡He hecho un cartel!   #sp1.004
@Say character=Lucia: Ha hecho un cartel con una ballena con gorro de Papá Noel.   #sp1.005
? Tomi: {$PlayerName}, ¿qué le llevamos a la estación?   #sp1.006
  * Chocolate caliente para todos.   #sp1.007
      @show Lucia happy at=left fade=0
      @Say character=Lucia: Por fin una idea con sentido. Yo llevo los churros.   #sp1.008
  * Una pancarta gigante con su nombre.   #sp1.009
      @Say character=Tomi: ¡Sí! ¡Dos carteles! ¡Uno con ballena y otro sin ballena!   #sp1.010
      @Say character=Lucia: Que la estación tiene un andén, Tomi, no un estadio.   #sp1.011
@active Backgrounds/Bg-FaroNavidad false
@active Backgrounds/Bg-Paseo true
@music story/audio/music/ternura.ogg fade=2
: El tren llega con diez minutos de retraso. Adriana baja la primera, con una maleta roja y el pelo más corto.   #sp1.012
@show Adriana happy at=center
@Say character=Adriana: ¡{$PlayerName}! ¡Lucía! ¡Tomi! ¡Qué frío hace aquí, por favor! ¿Siempre ha hecho este frío?   #sp1.013
@Say character=Lucia: Siempre. Lo que pasa es que en verano no te dabas cuenta.   #sp1.014
@Say character=Adriana: Lisboa es preciosa. Tiene tranvías amarillos y cuestas que te matan. Pero no tiene faro encantado.   #sp1.015
? Adriana: ¿Me habéis echado de menos?   #sp1.016
  * Bromear: «¿Quién eres? ¿Te conozco?»   #sp1.017
      call ChapterManager.UnlockArchivement CgkItwrXNzyEPdsszu
      @show Adriana angry at=center fade=0
      @Say character=Adriana: ¡Serás...! Me voy a Lisboa otra vez. Ahora mismo.   #sp1.018
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Es broma. Ven aquí.   #sp1.019
  * «Cada día. Sobre todo en los ensayos.»   #sp1.020
      @Say character=Adriana: Yo también. En Lisboa canto en la ducha y los vecinos aplauden. No es lo mismo.   #sp1.021
@show Mateo neutral at=right
@hide Tomi
: Mateo llega corriendo, con bufanda y sin guitarra.   #sp1.022
@Say character=Mateo: Perdón. Mi padre ha pescado un pulpo enorme y me ha obligado a hacerle una foto.   #sp1.023
@Say character=Adriana: Mateo llegando tarde. Qué bonito. Nada ha cambiado.   #sp1.024
-> Luces

== Luces
@hide Mateo
@hide Lucia
: Volvéis al faro por el paseo. Los demás se adelantan a propósito. Lucía te guiña un ojo al pasar.   #sp1.025
@Say character=Adriana: ¿Y tú qué tal, {$PlayerName}? ¿Qué ha pasado en Velbrin sin mí?   #sp1.026
? ¿Qué le cuentas?   #sp1.027
  * La verdad: que el faro sin ella está demasiado callado.   #sp1.028
      @show Adriana sad at=center fade=0
      @Say character=Adriana: No digas eso, que me quedo. Y no puedo quedarme.   #sp1.029
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Bueno, una semana sí. Una semana entera.   #sp1.030
  * Las novedades: Tomi ha fundado un club de cazafantasmas.   #sp1.031
      @Say character=Adriana: ¿Un club? ¿Cuántos socios tiene?   #sp1.032
      : Le cuentas que uno: Tomi. Y su primo. Y el perro de su primo, que es el tesorero.   #sp1.033
      @Say character=Adriana: Me encanta. Quiero el carné.   #sp1.034
: Adriana se para delante del escaparate de la tienda de música. La guitarra roja de siempre sigue allí.   #sp1.035
@Say character=Adriana: En Lisboa he escrito tres canciones. Las tres hablan del mar de aquí.   #sp1.036
@show Adriana sad at=center fade=0
@Say character=Adriana: Es raro echar de menos algo que tienes delante. Pero lo echo de menos desde ya, para cuando me vaya.   #sp1.037
: Seguís andando. Las luces de Navidad se balancean con el viento como barcas.   #sp1.038
-> Faro

== Faro
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-AlmacenNavidad true
@music story/audio/music/navidad.ogg fade=2
@hide Mateo
@hide Adriana
: En el almacén del faro hay un árbol de Navidad torcido que Tomi ha traído del monte.   #sp1.039
@show Tomi happy at=right
@Say character=Tomi: Falta lo de arriba. He pensado en una estrella... o en un fantasma. Un fantasma con estrella.   #sp1.040
? Tomi: ¿Qué ponemos en lo alto del árbol?   #sp1.041
  * Una estrella, como toda la vida.   #sp1.042
      @show Tomi sad at=right fade=0
      @Say character=Tomi: Vale... Qué clásico. Pero brilla bonito, lo reconozco.   #sp1.043
  * El fantasma. Marina se lo merece.   #sp1.044
      @show Tomi happy at=right fade=0
      @Say character=Tomi: ¡Lo sabía! ¡Un fantasma con gorro! Lo hice con una sábana y una pinza.   #sp1.045
      Lucia: Parece un calcetín con miedo.   #sp1.046
Lucia: Bueno, hora de los regalos. Amigo invisible. A ti te ha tocado Adriana, {$PlayerName}.   #sp1.047
Lucia (happy): Qué casualidad, ¿verdad? Qué casualidad tan grande. Yo no he hecho trampa. Nada.   #sp1.048
-> Regalo

== Regalo
@active World/Prop-regalo true
@show Adriana happy at=center
@Say character=Adriana: ¿Qué me has traído? ¡Dímelo ya, que no aguanto!   #sp1.049
? ¿Qué le regalas a Adriana?   #sp1.050
  * Un collar con una concha de la playa de Velbrin.   #sp1.051
      $Gift = "concha"
      call ChapterManager.UnlockArchivement CgkIpioXDfBUsUDJgZ
      @show Adriana surprised at=center fade=0
      @Say character=Adriana: ¿Es de nuestra playa? ¿La de la orilla?   #sp1.052
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Así me llevo un trozo de Velbrin a Lisboa. Me lo pondré para cantar.   #sp1.053
  * Una grabación con las canciones del festival.   #sp1.054
      $Gift = "grabacion"
      call ChapterManager.UnlockArchivement CgkIpioXDfBUsUDJgZ
      @Say character=Adriana: ¿Nos grabaste? ¿Todo el concierto? ¡Hasta el golpe al ampli!   #sp1.055
      @Say character=Adriana: La voy a poner en bucle. Mis vecinos de Lisboa van a odiar a {$BandName}.   #sp1.056
  * Una foto enmarcada de la banda en el muelle.   #sp1.057
      $Gift = "foto"
      call ChapterManager.UnlockArchivement CgkIpioXDfBUsUDJgZ
      @show Adriana sad at=center fade=0
      @Say character=Adriana: Estamos todos... Mira a Tomi, que sale llorando. «Es el sudor».   #sp1.058
      @show Adriana happy at=center fade=0
      @Say character=Adriana: La voy a poner encima de la cama. Así os veo todas las mañanas.   #sp1.059
  * [once] Hacer como si nada: «¿Regalo? ¿Qué regalo?»   #sp1.060
      @show Adriana angry at=center fade=0
      @Say character=Adriana: ¿¡Cómo que qué regalo!?   #sp1.061
      Lucia (happy): Está de broma. Lleva una semana envolviendo algo. Fatal, por cierto.   #sp1.062
      -> Regalo
@active World/Prop-regalo false
@Say character=Adriana: El mío para ti es este. Ábrelo.   #sp1.063
: Una púa roja, como la del verano, con dos caras: «{$BandName}» y «Lisboa - Velbrin».   #sp1.064
-> Caja

== Caja
@hide Adriana
@hide Tomi
@hide Lucia
@music story/audio/music/misterio.ogg fade=2
@show Faustino neutral at=right
@active World/Prop-cajamusica true
@active Backgrounds/Bg-AlmacenNavidad false
@active Backgrounds/Bg-SalaRedonda true
: Más tarde, Don Faustino os sube a la sala redonda. Sobre el piano de Marina hay una caja con un candado de cuatro números.   #sp1.065
@Say character=Faustino: La caja de música de Marina. Quiero que suene en el concierto. Pero nunca supe la combinación.   #sp1.066
@show Faustino sad at=right fade=0
@Say character=Faustino: He probado su cumpleaños, el mío, el día de la boda... Nada. Marina era así. Le gustaban los secretos.   #sp1.067
if $KnowsMarina
  : Recuerdas la foto que te enseñó aquella noche de verano. La letra redonda de la parte de atrás.   #sp1.068
else
  : En la tapa, grabado a punta de navaja, se lee: «Para el verano en que sonó el faro».   #sp1.069
-> Combinacion

== Combinacion
? Faustino: ¿Quieres probar tú?   #sp1.070
  * Probar una combinación.   #sp1.071
      : Giras las ruedecillas del candado, una a una.   #sp1.072
      call AskCode
      $Tries += 1
      if $Code == "1987"
        -> Abierta
      : El candado no se mueve. Ni un milímetro.   #sp1.073
      if $Tries < 3
        @Say character=Faustino: No pasa nada. Marina era más lista que todos nosotros juntos.   #sp1.074
        -> Combinacion
      @Say character=Faustino: Déjalo. A lo mejor es mejor que siga cerrada. Hay canciones que son solo para quien las escribió.   #sp1.075
      -> Concierto
  * Dejarlo estar. Es cosa de Don Faustino.   #sp1.076
      @Say character=Faustino: Tienes razón. Algún día la abriré yo. O no.   #sp1.077
      -> Concierto

== Abierta
$BoxOpen = true
call ChapterManager.UnlockArchivement CgkImtuyQupDHqcbur
@sound story/audio/sfx/cajamusica.ogg
: Clic. El candado se abre. Dentro de la caja, un cilindro de metal empieza a girar.   #sp1.078
: Suena una melodía lenta, triste, como una nana. La misma que oísteis el primer día desde la sala redonda.   #sp1.079
@show Faustino surprised at=right fade=0
@Say character=Faustino: 1987... El verano en que nos conocimos. El verano en que el faro cantó por primera vez.   #sp1.080
@show Faustino sad at=right fade=0
@Say character=Faustino: ¿Cómo lo sabías? No, no me lo digas. Marina te lo contó. A su manera.   #sp1.081
: Debajo del cilindro hay un papel doblado. Es una partitura, escrita a mano: «La de la marea».   #sp1.082
@show Faustino happy at=right fade=0
@Say character=Faustino: Esta noche la tocáis entera. Con final. Ella nunca le puso final.   #sp1.083
-> Concierto

== Concierto
@active Backgrounds/Bg-SalaRedonda false
@active Backgrounds/Bg-ConciertoFaro true
@hide Faustino
@active World/Prop-cajamusica false
@music story/audio/music/navidad.ogg fade=2
@ambience stop fade=1
: A las ocho, el almacén del faro está lleno. Vecinos con bufandas, niños con gorros, y Bruno en primera fila con un tupé con purpurina.   #sp1.084
@show Adriana happy at=center
@show Mateo happy at=right
@show Lucia happy at=left
@Say character=Adriana: ¡Feliz Navidad, Velbrin! ¡Somos {$BandName} y hemos vuelto, aunque sea una semana!   #sp1.085
? Adriana: ¿Con qué empezamos, {$PlayerName}?   #sp1.086
  * Con un villancico, pero en versión rock.   #sp1.087
      : El almacén entero canta un villancico que nunca había sonado tan fuerte. Don Faustino mueve el pie.   #sp1.088
  * Con la canción de la marea.   #sp1.089
      : Empezáis con la de la marea. La gente reconoce el estribillo del festival y lo canta bajito.   #sp1.090
if $BoxOpen
  -> FinalMarina
-> FinalNieve

== FinalMarina
@sound story/audio/sfx/cajamusica.ogg
: Para acabar, Don Faustino da cuerda a la caja de música y la pone junto al micro.   #sp1.091
: Tocáis «La de la marea» entera, con el final que Marina nunca escribió y que Adriana y Mateo le han puesto esta tarde.   #sp1.092
: Cuando suena la última nota, todas las bombillas del faro parpadean a la vez. Tomi grita. Esta vez nadie se ríe.   #sp1.093
Faustino (happy): Gracias. Ahora sí suena bonita. Igual que antes.   #sp1.094
Tomi (surprised): ¿Lo habéis visto? ¿Las bombillas? ¡Era ella! ¡Era Marina!   #sp1.095
@Say character=Lucia: Era la instalación eléctrica de 1950, Tomi.   #sp1.096
@Say character=Lucia: ...Pero vale. Hoy era ella.   #sp1.097
@Say character=Adriana: {$PlayerName}... ¿lo has oído? Al final había un piano. Lo juro. Había un piano.   #sp1.098
: Final: «La canción de Marina».   #sp1.099
-> Fin

== FinalNieve
@sound story/audio/sfx/aplausos.ogg
: Para acabar, Tomi enciende su máquina de nieve de mentira. Solo funciona medio minuto, pero es suficiente.   #sp1.100
: La falsa nieve cae sobre el público, sobre el árbol torcido y sobre la caja de Marina, que sigue cerrada.   #sp1.101
Tomi (happy): ¡Nieve en Velbrin! ¡Por primera vez en la historia! Bueno, de mentira. Pero nieve.   #sp1.102
@Say character=Adriana: Esto es mejor que Lisboa. Que no se entere Lisboa.   #sp1.103
Faustino: Marina habría odiado esa máquina. Y se habría reído toda la noche.   #sp1.104
: Don Faustino guarda la caja de música en el bolsillo del abrigo. Quizá el año que viene.   #sp1.105
: Final: «Nieve de mentira».   #sp1.106
-> Fin

== Fin
@active Canvas/EndPanel true

== AskCode
// explore: "1987" "1234"
@Set Variable From Input Variable=$Code Label="La combinación (cuatro cifras)" Placeholder="0000"   #sp1.108

== AskBandName
@Set Variable From Input Variable=$BandName Label="El nombre de la banda" Placeholder="Los Faros"   #sp1.109
