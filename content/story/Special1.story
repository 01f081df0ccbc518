// Especial: Navidad en el faro. Adriana comes back for Christmas; Marina's music box waits for its code.
@flowchart sp1
@start Inicio
@character Adriana color=#E0604F portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#3D7CC9 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#35A372 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#8E5CC2 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Faustino name="Don Faustino" color=#9C7452 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@var PlayerName = ""
@var BandName = ""
@var KnowsMarina = false
@var Gift = ""
@var Code = ""
@var Tries = 0
@var BoxOpen = false

== Inicio
$PlayerName = call ChapterManager.GetUserName
@active Backgrounds/Bg-FaroNavidad true
@music story/audio/music/navidad.ogg fade=1
@ambience story/audio/ambience/viento.ogg
: Diciembre en Velbrin. No nieva nunca, pero el paseo está lleno de luces y huele a castañas asadas.
: Don Faustino ha dejado que {$BandName} dé un concierto de Navidad en el faro. El primero en cuarenta años.
: Y hoy vuelve Adriana. Solo una semana, pero vuelve.
@show Tomi happy at=right
@show Lucia neutral at=left
Tomi (happy): ¡Llega en el tren de las cinco! ¡He hecho un cartel!
Lucia: Ha hecho un cartel con una ballena con gorro de Papá Noel.
? Tomi: {$PlayerName}, ¿qué le llevamos a la estación?
  * Chocolate caliente para todos.
      Lucia (happy): Por fin una idea con sentido. Yo llevo los churros.
  * Una pancarta gigante con su nombre.
      Tomi (happy): ¡Sí! ¡Dos carteles! ¡Uno con ballena y otro sin ballena!
      Lucia: Que la estación tiene un andén, Tomi, no un estadio.
@active Backgrounds/Bg-FaroNavidad false
@active Backgrounds/Bg-Paseo true
@music story/audio/music/ternura.ogg fade=2
: El tren llega con diez minutos de retraso. Adriana baja la primera, con una maleta roja y el pelo más corto.
@show Adriana happy at=center
Adriana (happy): ¡{$PlayerName}! ¡Lucía! ¡Tomi! ¡Qué frío hace aquí, por favor! ¿Siempre ha hecho este frío?
Lucia (happy): Siempre. Lo que pasa es que en verano no te dabas cuenta.
Adriana: Lisboa es preciosa. Tiene tranvías amarillos y cuestas que te matan. Pero no tiene faro encantado.
? Adriana: ¿Me habéis echado de menos?
  * Bromear: «¿Quién eres? ¿Te conozco?»
      call ChapterManager.UnlockArchivement ACH_joke_with_her
      Adriana (angry): ¡Serás...! Me voy a Lisboa otra vez. Ahora mismo.
      Adriana (happy): Es broma. Ven aquí.
  * «Cada día. Sobre todo en los ensayos.»
      Adriana (happy): Yo también. En Lisboa canto en la ducha y los vecinos aplauden. No es lo mismo.
@show Mateo neutral at=right
@hide Tomi
: Mateo llega corriendo, con bufanda y sin guitarra.
Mateo: Perdón. Mi padre ha pescado un pulpo enorme y me ha obligado a hacerle una foto.
Adriana (happy): Mateo llegando tarde. Qué bonito. Nada ha cambiado.
-> Luces

== Luces
@hide Mateo
@hide Lucia
: Volvéis al faro por el paseo. Los demás se adelantan a propósito. Lucía te guiña un ojo al pasar.
Adriana: ¿Y tú qué tal, {$PlayerName}? ¿Qué ha pasado en Velbrin sin mí?
? ¿Qué le cuentas?
  * La verdad: que el faro sin ella está demasiado callado.
      Adriana (sad): No digas eso, que me quedo. Y no puedo quedarme.
      Adriana (happy): Bueno, una semana sí. Una semana entera.
  * Las novedades: Tomi ha fundado un club de cazadores de fantasmas.
      Adriana (happy): ¿Un club? ¿Cuántos socios tiene?
      : Le cuentas que uno: Tomi. Y su primo. Y el perro de su primo, que es el tesorero.
      Adriana (happy): Me encanta. Quiero el carné.
: Adriana se para delante del escaparate de la tienda de música. La guitarra roja de siempre sigue allí.
Adriana: En Lisboa he escrito tres canciones. Las tres hablan del mar de aquí.
Adriana (sad): Es raro echar de menos algo que tienes delante. Pero lo echo de menos desde ya, para cuando me vaya.
: Seguís andando. Las luces de Navidad se balancean con el viento como barcas.
-> Faro

== Faro
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-FaroNavidad true
@music story/audio/music/navidad.ogg fade=2
@hide Mateo
@hide Adriana
: En el almacén del faro hay un árbol de Navidad torcido que Tomi ha traído del monte.
@show Tomi happy at=right
Tomi: Falta lo de arriba. He pensado en una estrella... o en un fantasma. Un fantasma con estrella.
? Tomi: ¿Qué ponemos en lo alto del árbol?
  * Una estrella, como toda la vida.
      Tomi (sad): Vale... Qué clásico. Pero brilla bonito, lo reconozco.
  * El fantasma. Marina se lo merece.
      Tomi (happy): ¡Lo sabía! ¡Un fantasma con gorro! Lo hice con una sábana y una pinza.
      Lucia: Parece un calcetín con miedo.
Lucia: Bueno, hora de los regalos. Amigo invisible. A ti te ha tocado Adriana, {$PlayerName}.
Lucia (happy): Qué casualidad, ¿verdad? Qué casualidad tan grande. Yo no he hecho trampa. Nada.
-> Regalo

== Regalo
@show Adriana happy at=center
Adriana: ¿Qué me has traído? ¡Dímelo ya, que no aguanto!
? ¿Qué le regalas a Adriana?
  * Un collar con una concha de la playa de Velbrin.
      $Gift = "concha"
      call ChapterManager.UnlockArchivement ACH_gift
      Adriana (surprised): ¿Es de nuestra playa? ¿La de la orilla?
      Adriana (happy): Así me llevo un trozo de Velbrin a Lisboa. Me lo pondré para cantar.
  * Una grabación con las canciones del festival.
      $Gift = "grabacion"
      call ChapterManager.UnlockArchivement ACH_gift
      Adriana (happy): ¿Nos grabaste? ¿Todo el concierto? ¡Hasta el golpe al ampli!
      Adriana: La voy a poner en bucle. Mis vecinos de Lisboa van a odiar a {$BandName}.
  * Una foto enmarcada de la banda en el muelle.
      $Gift = "foto"
      call ChapterManager.UnlockArchivement ACH_gift
      Adriana (sad): Estamos todos... Mira a Tomi, que sale llorando. «Es el sudor».
      Adriana (happy): La voy a poner encima de la cama. Así os veo todas las mañanas.
  * [once] Hacer como si nada: «¿Regalo? ¿Qué regalo?»
      Adriana (angry): ¿¡Cómo que qué regalo!?
      Lucia (happy): Está de broma. Lleva una semana envolviendo algo. Fatal, por cierto.
      -> Regalo
Adriana: El mío para ti es este. Ábrelo.
: Es una púa roja, como la de verano. Por un lado pone «{$BandName}». Por el otro, «Lisboa - Velbrin».
-> Caja

== Caja
@hide Adriana
@hide Tomi
@hide Lucia
@music story/audio/music/misterio.ogg fade=2
@show Faustino neutral at=right
: Más tarde, Don Faustino os llama a su cuarto. Sobre la mesa hay una caja de madera con un candado de cuatro números.
Faustino: La caja de música de Marina. Quiero que suene en el concierto. Pero nunca supe la combinación.
Faustino (sad): He probado su cumpleaños, el mío, el día de la boda... Nada. Marina era así. Le gustaban los secretos.
if $KnowsMarina
  : Recuerdas la foto que te enseñó aquella noche de verano. La letra redonda de la parte de atrás.
else
  : En la tapa, grabado a punta de navaja, se lee: «Para el verano en que sonó el faro».
-> Combinacion

== Combinacion
? Faustino: ¿Quieres probar tú?
  * Probar una combinación.
      : Giras las ruedecillas del candado, una a una.
      @Set Variable From Input Variable=$Code Label="" Placeholder="0000"
      $Tries += 1
      if $Code == "1987"
        -> Abierta
      : El candado no se mueve. Ni un milímetro.
      if $Tries < 3
        Faustino: No pasa nada. Marina era más lista que todos nosotros juntos.
        -> Combinacion
      Faustino (sad): Déjalo. A lo mejor es mejor que siga cerrada. Hay canciones que son solo para quien las escribió.
      -> Concierto
  * Dejarlo estar. Es cosa de Don Faustino.
      Faustino: Tienes razón. Algún día la abriré yo. O no.
      -> Concierto

== Abierta
$BoxOpen = true
call ChapterManager.UnlockArchivement ACH_secret
@sound story/audio/sfx/cajamusica.ogg
: Clic. El candado se abre. Dentro de la caja, un cilindro de metal empieza a girar.
: Suena una melodía lenta, triste, como una nana. La misma que oísteis el primer día desde la sala redonda.
Faustino (surprised): 1987... El verano en que nos conocimos. El verano en que el faro cantó por primera vez.
Faustino (sad): ¿Cómo lo sabías? No, no me lo digas. Marina te lo contó. A su manera.
: Debajo del cilindro hay un papel doblado. Es una partitura, escrita a mano: «La de la marea».
Faustino (happy): Esta noche la tocáis entera. Con final. Ella nunca le puso final.
-> Concierto

== Concierto
@hide Faustino
@music story/audio/music/navidad.ogg fade=2
@ambience stop fade=1
: A las ocho, el almacén del faro está lleno. Vecinos con bufandas, niños con gorros, y Bruno en primera fila con un tupé con purpurina.
@show Adriana happy at=center
@show Mateo happy at=right
@show Lucia happy at=left
Adriana (happy): ¡Feliz Navidad, Velbrin! ¡{$BandName} ha vuelto, aunque sea una semana!
? Adriana: ¿Con qué empezamos, {$PlayerName}?
  * Con un villancico, pero en versión rock.
      : El almacén entero canta un villancico que nunca había sonado tan fuerte. Don Faustino mueve el pie.
  * Con la canción de la marea.
      : Empezáis con la de la marea. La gente reconoce el estribillo del festival y lo canta bajito.
if $BoxOpen
  -> FinalMarina
-> FinalNieve

== FinalMarina
@sound story/audio/sfx/cajamusica.ogg
: Para acabar, Don Faustino da cuerda a la caja de música y la pone junto al micro.
: Tocáis «La de la marea» entera, con el final que Marina nunca escribió y que Adriana y Mateo le han puesto esta tarde.
: Cuando suena la última nota, todas las bombillas del faro parpadean a la vez. Tomi grita. Esta vez nadie se ríe.
Faustino (happy): Gracias. Ahora sí suena bonita. Igual que antes.
Tomi (surprised): ¿Lo habéis visto? ¿Las bombillas? ¡Era ella! ¡Era Marina!
Lucia: Era la instalación eléctrica de 1950, Tomi.
Lucia (happy): ...Pero vale. Hoy era ella.
Adriana (happy): {$PlayerName}... ¿lo has oído? Al final había un piano. Lo juro. Había un piano.
: Final: «La canción de Marina».
-> Fin

== FinalNieve
@sound story/audio/sfx/aplausos.ogg
: Para acabar, Tomi enciende su máquina de nieve de mentira. Solo funciona medio minuto, pero es suficiente.
: La falsa nieve cae sobre el público, sobre el árbol torcido y sobre la caja de Marina, que sigue cerrada.
Tomi (happy): ¡Nieve en Velbrin! ¡Por primera vez en la historia! Bueno, de mentira. Pero nieve.
Adriana (happy): Esto es mejor que Lisboa. Que no se entere Lisboa.
Faustino: Marina habría odiado esa máquina. Y se habría reído toda la noche.
: Don Faustino guarda la caja de música en el bolsillo del abrigo. Quizá el año que viene.
: Final: «Nieve de mentira».
-> Fin

== Fin
@active Canvas/EndPanel true
